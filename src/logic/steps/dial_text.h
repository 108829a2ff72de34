#pragma once

#include "logic/voip_control.h"

namespace velbrin {

// What is being dialled: typed digits, or a name from the call history.
class DialText {
public:
    DialText() = default;

    // The name of the newest past call's partner; empty when the history is.
    static DialText ForRedial(const VoipControl& voip);

    const char* c_str() const { return m_strText; }
    bool IsEmpty() const { return m_strText.IsEmpty(); }

    void Clear() { *this = {}; }

    // "*" or "00" at the start becomes the international prefix "+".
    void Type(char digit);

    // The erase key: drops the last character. With nothing to drop it is the client's own button.
    void Erase(VoipControl& voip);

    // Replaces the text by the handle or number to call, and returns that.
    const char* Resolve(const VoipControl& voip);

private:
    _chTString<char> m_strText;
    _chTString<char> m_strTarget;  // whom the untouched text stands for: two contacts may share a name
};

}  // namespace velbrin
