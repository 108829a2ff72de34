#include "sim/handset/handset.h"

#include "sim/handset/firmware.h"

#include <algorithm>
#include <utility>

namespace velbrin::sim {

Handset::Handset(Model model, std::optional<std::uint16_t> wFirmware)
    : m_Model(model), m_wFirmware(wFirmware.value_or(DefaultFirmware(model)))
{
    m_pFirmware =
        std::make_unique<Firmware>(HardwareOf(model, m_wFirmware), m_wFirmware, [this](Packet report) {
            if (m_bPlugged && !m_bMute)
                m_listReports.push_back(std::move(report));
        });
    PowerUp();
}

Handset::~Handset() = default;

Model Handset::GetModel() const
{
    return m_Model;
}

std::uint16_t Handset::GetFirmware() const
{
    return m_wFirmware;
}

std::vector<std::string> Handset::Keys() const
{
    std::vector<std::string> names;
    for (const Key& key : m_pFirmware->GetHardware().keys)
        names.emplace_back(key.name);
    return names;
}

bool Handset::KeyDown(std::string_view key)
{
    const std::vector<Key>& keys = m_pFirmware->GetHardware().keys;
    const auto found = std::ranges::find(keys, key, &Key::name);
    if (found == keys.end())
        return false;
    RawKeyDown(found->nRaw);
    return true;
}

void Handset::RawKeyDown(std::uint8_t nRaw)
{
    Change([&] { m_pFirmware->KeyEvent(nRaw); });
}

void Handset::KeyUp()
{
    RawKeyDown(Firmware::NO_KEY);
}

void Handset::SetLifted(bool bLifted)
{
    Change([&] { m_pFirmware->SetLifted(bLifted); });
}

void Handset::SetLineRinging(bool bRinging)
{
    Change([&] { m_pFirmware->SetLineRinging(bRinging); });
}

void Handset::SetBattery(std::uint8_t nRaw)
{
    Change([&] { m_pFirmware->SetBattery(nRaw); });
}

void Handset::RequestChannel()
{
    Change([&] { m_pFirmware->RequestChannel(); });
}

void Handset::Plug()
{
    Change([&] { PowerUp(); });
}

void Handset::Unplug()
{
    Change([&] { m_bPlugged = false; });
}

bool Handset::IsPlugged() const
{
    return CurrentConnection().has_value();
}

void Handset::UnplugAfter(int nPackets)
{
    const std::scoped_lock lock(m_Mutex);
    m_nPacketsUntilUnplug = nPackets;
}

void Handset::GoMuteAfter(int nPackets)
{
    const std::scoped_lock lock(m_Mutex);
    m_nPacketsUntilMute = nPackets;
    m_bMute = false;
}

void Handset::InjectReport(const Packet& report)
{
    Change([&] { m_listReports.push_back(report); });
}

HandsetState Handset::State() const
{
    const std::scoped_lock lock(m_Mutex);
    return m_pFirmware->State();
}

void Handset::Record(bool bRecord)
{
    const std::scoped_lock lock(m_Mutex);
    m_bRecord = bRecord;
}

std::vector<Packet> Handset::TakePackets()
{
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_arrPackets, {});
}

std::vector<UsbVolumeRequest> Handset::TakeVolumeRequests()
{
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_arrVolumeRequests, {});
}

int Handset::BadPackets() const
{
    const std::scoped_lock lock(m_Mutex);
    return m_nBadPackets;
}

void Handset::OnChange(std::function<void(const HandsetState&)> observer)
{
    const std::scoped_lock lock(m_Mutex);
    m_Observer = std::move(observer);
}

Handset::Connection Handset::CurrentConnection() const
{
    const std::scoped_lock lock(m_Mutex);
    return m_bPlugged ? Connection(m_nConnection) : std::nullopt;
}

bool Handset::Write(std::span<const std::uint8_t> packet, Connection connection)
{
    bool bTaken = false;
    Change([&] { bTaken = IsLive(connection) && TakePacket(packet); });
    return bTaken;
}

int Handset::Read(std::span<std::uint8_t> buffer, int nTimeoutMs, Connection connection)
{
    const double dDeadline = etlNow() + nTimeoutMs;
    std::unique_lock lock(m_Mutex);
    connection = connection.value_or(m_nConnection);
    for (bool bInTime = true; IsLive(connection) && m_listReports.empty();) {
        if (!bInTime)
            return 0;
        m_Readable.Reset();
        lock.unlock();
        bInTime = m_Readable.Wait(dDeadline - etlNow());
        lock.lock();
    }
    if (!IsLive(connection))
        return -1;

    const std::size_t nLength = std::min(m_listReports.front().size(), buffer.size());
    std::copy_n(m_listReports.front().begin(), nLength, buffer.begin());
    m_listReports.pop_front();
    return static_cast<int>(nLength);
}

bool Handset::SetVolume(const UsbVolumeRequest& request, Connection connection)
{
    bool bSet = false;
    Change([&] {
        if (!IsLive(connection))
            return;
        if (m_bRecord)
            m_arrVolumeRequests.push_back(request);
        bSet = m_pFirmware->SetVolume(request);
    });
    return bSet;
}

void Handset::DropUnreadReports()
{
    const std::scoped_lock lock(m_Mutex);
    m_listReports.clear();
}

void Handset::Change(const std::function<void()>& action)
{
    std::unique_lock lock(m_Mutex);
    const std::optional before = m_Observer ? std::optional(m_pFirmware->State()) : std::nullopt;
    const int nConnection = m_nConnection;
    action();
    if (!IsLive(nConnection) || !m_listReports.empty())
        m_Readable.Set();
    if (!before || before == m_pFirmware->State())
        return;

    const auto observer = m_Observer;
    const HandsetState state = m_pFirmware->State();
    lock.unlock();
    observer(state);
}

bool Handset::IsLive(Connection connection) const
{
    return m_bPlugged && connection.value_or(m_nConnection) == m_nConnection;
}

bool Handset::TakePacket(std::span<const std::uint8_t> packet)
{
    if (m_nPacketsUntilUnplug == 0)
        m_bPlugged = false;
    if (!m_bPlugged || packet.size() != m_pFirmware->GetHardware().nPacketSize)
        return false;

    if (m_nPacketsUntilUnplug)
        --*m_nPacketsUntilUnplug;
    if (m_nPacketsUntilMute && (*m_nPacketsUntilMute)-- == 0)
        m_bMute = true;
    if (m_bRecord)
        m_arrPackets.emplace_back(packet.begin(), packet.end());
    if (!m_bMute && !m_pFirmware->Take(packet))
        ++m_nBadPackets;
    return true;
}

void Handset::PowerUp()
{
    m_bPlugged = true;
    ++m_nConnection;
    m_bMute = false;
    m_nPacketsUntilUnplug.reset();
    m_nPacketsUntilMute.reset();
    m_listReports.clear();
    m_pFirmware->Reset();
}

}  // namespace velbrin::sim
