/*
 * Prints changes of the handset and commands to the client as lines, and keeps those lines for
 * Match. Commands, ringing, audio and the line in use arrive through callbacks, while a watcher
 * thread polls the screen and the rig's readiness. All of them go through Print, whose lock keeps
 * the output and the queue in the same order.
 */
#include "sim/console/transcript.h"

#include "sim/handset/screen.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace velbrin::sim {
namespace {

// Milliseconds. A screen arrives in packets up to 20 ms apart, and is printed once it has come to rest.
constexpr double WATCH_TICK = 40;

// Beyond this the oldest lines go, so a script that expects nothing does not fill the memory.
constexpr std::size_t MAX_UNMATCHED = 10'000;

}  // namespace

Transcript::Transcript(Rig& rig, bool bWithAudio) : m_Rig(rig), m_bWithAudio(bWithAudio)
{
    m_Rig.client.OnCommand([this](const std::string& command) { Print("client< " + command); });
    m_Rig.handset.OnChange([this](const HandsetState& state) { OnHandsetChange(state); });
    m_Watcher.Start([this] { Watch(); });
}

Transcript::~Transcript()
{
    // The thread and both callbacks use this object, so they are ended before its members go.
    m_Stop.Set();
    m_Watcher.Join();
    m_Rig.client.OnCommand({});
    m_Rig.handset.OnChange({});
}

bool Transcript::Match(const std::string& text)
{
    const std::scoped_lock lock(m_Mutex);
    const auto line = std::find_if(m_Unmatched.begin(), m_Unmatched.end(), [&](const std::string& printed) {
        return printed.find(text) != std::string::npos;
    });
    if (line == m_Unmatched.end())
        return false;
    // Earlier lines go too, so expectations must follow the order of the output: after "ring on",
    // "ready", a match of "ready" leaves no "ring on" to find.
    m_Unmatched.erase(m_Unmatched.begin(), std::next(line));
    return true;
}

void Transcript::Print(const std::string& text)
{
    const std::scoped_lock lock(m_Mutex);
    std::puts(text.c_str());
    std::fflush(stdout);
    m_Unmatched.push_back(text);
    if (m_Unmatched.size() > MAX_UNMATCHED)
        m_Unmatched.pop_front();
}

void Transcript::OnHandsetChange(const HandsetState& state)
{
    // Not m_Mutex, which Print takes while this one is held.
    const std::scoped_lock lock(m_StateMutex);
    if (std::exchange(m_bRinging, state.bRinging) != state.bRinging)
        Print(state.bRinging ? "ring on" : "ring off");
    if (m_bWithAudio)
        PrintAudio(state);

    // With neither line in use m_Line stays, so taking the same line again prints nothing.
    if (m_Rig.handset.GetModel() != Model::L93 || !(state.IsOnPSTN() || state.IsOnVoip()))
        return;
    const std::string line = state.IsOnPSTN() ? "line PSTN" : "line VoIP";
    if (std::exchange(m_Line, line) != line)
        Print(line);
}

void Transcript::PrintAudio(const HandsetState& state)
{
    const HandsetState last = std::exchange(m_LastAudio, state);
    // The word is signed: 0xFF00 prints as -256, which is -1 dB.
    if (state.wSpeakerVolume && state.wSpeakerVolume != last.wSpeakerVolume)
        Print("speaker volume " + std::to_string(static_cast<std::int16_t>(*state.wSpeakerVolume)));
    if (state.wMicrophoneVolume && state.wMicrophoneVolume != last.wMicrophoneVolume)
        Print("microphone volume " + std::to_string(static_cast<std::int16_t>(*state.wMicrophoneVolume)));
    if (state.nBeeps > last.nBeeps)
        Print("beep");
}

void Transcript::Watch()
{
    bool bWasReady = false;
    std::vector<std::uint8_t> lastSeen;
    while (!m_Stop.Wait(WATCH_TICK)) {
        const std::vector<std::uint8_t> bytes = m_Rig.handset.State().screen;
        if (std::exchange(lastSeen, bytes) == bytes)
            PrintScreen(bytes);
        const bool bReady = m_Rig.IsReady();
        if (!std::exchange(bWasReady, bReady) && bReady)
            Print("ready");
    }
    // Prints the last screen even if it had not come to rest.
    PrintScreen(m_Rig.handset.State().screen);
}

void Transcript::PrintScreen(const std::vector<std::uint8_t>& bytes)
{
    const std::string screen = RenderScreen(m_Rig.handset.GetModel(), m_Rig.handset.GetFirmware(), bytes);
    if (std::exchange(m_Screen, screen) != screen)
        Print(screen);
}

}  // namespace velbrin::sim
