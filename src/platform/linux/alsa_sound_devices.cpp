#include "foundation/tstring.h"
#include "platform/sound_devices.h"

#include <cstring>

#include <alsa/asoundlib.h>

namespace velbrin {
namespace {

template <class T>
using AlsaPointer = std::unique_ptr<T, void (*)(T*)>;

template <class T>
AlsaPointer<T> NewRecord(int (*allocate)(T**), void (*release)(T*))
{
    T* pRecord = nullptr;
    allocate(&pRecord);
    return {pRecord, release};
}

// A card, opened by its control device. Its streams stay free: the VoIP client may hold them, or want to.
class Card : public SoundInput {
public:
    explicit Card(int nCard)
    {
        snd_ctl_t* pControl = nullptr;
        if (snd_ctl_open(&pControl, _chTempString<char>("hw:%d", nCard), 0) == 0)
            m_pControl.reset(pControl);
    }

    // Empty for a card that could not be opened. szHandsetID is the handset's entry among the components.
    std::string Name(const char* szHandsetID) const
    {
        const auto pInfo = NewRecord(snd_ctl_card_info_malloc, snd_ctl_card_info_free);
        if (!m_pControl || snd_ctl_card_info(m_pControl.get(), pInfo.get()) < 0)
            return {};
        const bool bHandset = std::strstr(snd_ctl_card_info_get_components(pInfo.get()), szHandsetID);
        return bHandset ? HANDSET_SOUND_DEVICE : snd_ctl_card_info_get_name(pInfo.get());
    }

    bool Has(snd_pcm_stream_t direction) const
    {
        const auto pInfo = NewRecord(snd_pcm_info_malloc, snd_pcm_info_free);
        snd_pcm_info_set_stream(pInfo.get(), direction);
        for (int nDevice = -1; snd_ctl_pcm_next_device(m_pControl.get(), &nDevice) == 0 && nDevice >= 0;) {
            snd_pcm_info_set_device(pInfo.get(), nDevice);
            if (snd_ctl_pcm_info(m_pControl.get(), pInfo.get()) == 0)
                return true;
        }
        return false;
    }

private:
    std::unique_ptr<snd_ctl_t, decltype(&snd_ctl_close)> m_pControl{nullptr, snd_ctl_close};
};

class AlsaSoundDevices : public SoundDevices {
public:
    AlsaSoundDevices(std::uint16_t wVendor, std::uint16_t wProduct)
        : m_strHandsetID("USB%04x:%04x", wVendor, wProduct)
    {
    }

    std::vector<std::string> ListOutputs() override { return NamesOf(SND_PCM_STREAM_PLAYBACK); }
    std::vector<std::string> ListInputs() override { return NamesOf(SND_PCM_STREAM_CAPTURE); }

    std::unique_ptr<SoundInput> OpenInput(const std::string& strName) override
    {
        for (NamedCard& card : OpenCards(SND_PCM_STREAM_CAPTURE)) {
            if (card.strName == strName)
                return std::move(card.pCard);
        }
        return nullptr;
    }

private:
    struct NamedCard {
        std::string strName;
        std::unique_ptr<Card> pCard;
    };

    std::vector<NamedCard> OpenCards(snd_pcm_stream_t direction) const
    {
        std::vector<NamedCard> cards;
        for (int nCard = -1; snd_card_next(&nCard) == 0 && nCard >= 0;) {
            auto pCard = std::make_unique<Card>(nCard);
            std::string strName = pCard->Name(m_strHandsetID);
            if (!strName.empty() && pCard->Has(direction))
                cards.push_back({std::move(strName), std::move(pCard)});
        }
        return cards;
    }

    std::vector<std::string> NamesOf(snd_pcm_stream_t direction) const
    {
        std::vector<std::string> names;
        for (NamedCard& card : OpenCards(direction))
            names.push_back(std::move(card.strName));
        return names;
    }

    _chString<char> m_strHandsetID;
};

}  // namespace

std::unique_ptr<SoundDevices> CreateSystemSoundDevices(std::uint16_t wHandsetVendor,
                                                       std::uint16_t wHandsetProduct)
{
    return std::make_unique<AlsaSoundDevices>(wHandsetVendor, wHandsetProduct);
}

}  // namespace velbrin
