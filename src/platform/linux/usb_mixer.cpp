#include "platform/linux/usb_mixer.h"

#include "platform/linux/usb_node.h"

#include <algorithm>

#include <alsa/asoundlib.h>

namespace velbrin {
namespace {

using MixerPointer = std::unique_ptr<snd_mixer_t, decltype(&snd_mixer_close)>;

constexpr int NEAREST_STEP = 0;

// Playback controls with these names feed an input back into the earpiece.
constexpr std::string_view MONITOR_NAMES[] = {"Mic", "Sidetone", "Line"};

std::optional<int> CardOf(const std::string& strUsbNode)
{
    for (int nCard = -1; snd_card_next(&nCard) == 0 && nCard >= 0;) {
        if (UsbNodeOf("/sys/class/sound/card" + std::to_string(nCard)) == strUsbNode)
            return nCard;
    }
    return {};
}

MixerPointer OpenMixer(int nCard)
{
    snd_mixer_t* pOpened = nullptr;
    if (snd_mixer_open(&pOpened, 0) < 0)
        return {nullptr, snd_mixer_close};
    MixerPointer pMixer(pOpened, snd_mixer_close);
    if (snd_mixer_attach(pOpened, ("hw:" + std::to_string(nCard)).c_str()) < 0 ||
        snd_mixer_selem_register(pOpened, nullptr, nullptr) < 0 || snd_mixer_load(pOpened) < 0)
        pMixer.reset();
    return pMixer;
}

bool IsSpeakerControl(snd_mixer_elem_t* pControl)
{
    const std::string_view name = snd_mixer_selem_get_name(pControl);
    return snd_mixer_selem_has_playback_volume(pControl) &&
           std::ranges::none_of(MONITOR_NAMES,
                                [&](std::string_view monitor) { return name.starts_with(monitor); });
}

}  // namespace

bool SetCardVolume(const std::string& strUsbNode, const UsbVolumeRequest& request)
{
    const std::optional<int> nCard = CardOf(strUsbNode);
    if (!nCard)
        return false;

    // Opened for each request: a mixer that is kept would not notice what other programs have set.
    const MixerPointer pMixer = OpenMixer(*nCard);
    if (!pMixer)
        return false;

    const long nHundredthsDb = static_cast<std::int16_t>(request.wVolume) * 100L / 256;
    const bool bPlayback = request.path == UsbVolumeRequest::Path::Playback;
    for (auto* pControl = snd_mixer_first_elem(pMixer.get()); pControl;
         pControl = snd_mixer_elem_next(pControl)) {
        if (bPlayback && IsSpeakerControl(pControl))
            return snd_mixer_selem_set_playback_dB_all(pControl, nHundredthsDb, NEAREST_STEP) >= 0;
        if (!bPlayback && snd_mixer_selem_has_capture_volume(pControl))
            return snd_mixer_selem_set_capture_dB_all(pControl, nHundredthsDb, NEAREST_STEP) >= 0;
    }
    return false;
}

}  // namespace velbrin
