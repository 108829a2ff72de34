// What the two lists and the two detail screens do alike.
#pragma once

#include "logic/dot/base_routine.h"
#include "logic/steps/key_repeat.h"

namespace velbrin {

// Rows with a selection: UP and DOWN move it, SEND and '#' call it, SWITCH opens it, END closes the screen.
class RowsRoutine : public _Dot_BaseRoutine {
public:
    using _Dot_BaseRoutine::_Dot_BaseRoutine;

protected:
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_DigitKeyPress(char digit, int& bHandled) override;
    void On_DrawScreen(dotBitmap& screen) override;

    virtual void ScrollView(int nStep);

    // The others are only asked about a row below RowCount.
    virtual int RowCount() const = 0;
    virtual void DrawItem(dotBitmap& screen, const CRect& row, int nRow, bool bSelected) = 0;
    virtual const char* TargetOf(int nRow) const = 0;  // whom to call; null for nobody
    virtual void OpenRow(int /*nRow*/) {}

    int m_nSelect = 0;  // may lie beyond a list that has shrunk, and then selects nothing

private:
    bool HasSelection() const { return m_nSelect < RowCount(); }
};

// A list of the client's records, on top of the idle screen. It follows them at every step, and closes by
// itself when there are none.
class ListRoutine : public RowsRoutine {
protected:
    // cOtherListKey is the key that opens the other list.
    ListRoutine(DotPhone& phone, const char* szName, const char* szEmptyText, unsigned char cOtherListKey)
        : RowsRoutine(phone, szName), m_szEmptyText(szEmptyText), m_cOtherListKey(cOtherListKey)
    {
    }

    void AfterRoutinePopup() override;
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_FuncKeyRelease(unsigned char /*key*/, int& /*bHandled*/) override { m_Repeat.OnRelease(); }
    void On_DrawScreen(dotBitmap& screen) override;
    void ScrollView(int nStep) override;

    // Takes the rows afresh, unless there are as many as there are records.
    virtual void Refresh() = 0;

private:
    void OnEmptyCheck();

    const char* m_szEmptyText;
    unsigned char m_cOtherListKey;
    RoutineTimer m_nCheckTimer{*this, [this] { OnEmptyCheck(); }};
    KeyRepeat m_Repeat{*this, m_Phone, KeyRepeat::IN_LISTS};
};

// One entry of a list, as it was when the screen opened.
class DetailRoutine : public RowsRoutine {
public:
    using RowsRoutine::RowsRoutine;

protected:
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
};

}  // namespace velbrin
