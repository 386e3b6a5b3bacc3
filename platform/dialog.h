// A window of its own beside the game: text, tables of text and pictures,
// and buttons.
#pragma once

#include "platform/events.h"

#include <QDialog>
#include <QImage>
#include <QKeySequence>

#include <cstdint>
#include <vector>

class QGridLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// Made once and shown again when asked for; Esc and its close button close
// it. It does not hold up the game.
class TDialog : public QDialog {
public:
    TDialog(QWidget* Owner, const QString& Caption);

    // A paragraph: plain text, or rich text (<b>, <br>, lists) where it
    // starts with '<'. It breaks into lines to fit the window's width.
    QLabel* AddText(const QString& Text);
    // Rich text whose links (<a href="...">) call OnLink with their target,
    // by the mouse or the keyboard (Tab to one, Enter).
    QLabel* AddLinks(const QString& Text, std::function<void(const QString& Target)> OnLink);
    // A control of the caller's, in its place in the column. One with a
    // Grow share takes that share of the height a larger window gives.
    void AddControl(QWidget* Control, int Grow = 0);
    // A table, filled by SetCell and SetPicture; returns its number.
    int32_t AddTable();
    // Cells are created as they are set. Numbers line up to the right.
    void SetCell(int32_t Table, int32_t Row, int32_t Column, const QString& Text, bool Number = false);
    // Picture: shown at its own logical size, sharp at its density; a screen
    // reader tells its Name.
    void SetPicture(int32_t Table, int32_t Row, int32_t Column, const QImage& Picture, const QString& Name);
    // A button in the row along the bottom; Key, if any, presses it too.
    class QPushButton* AddButton(const QString& Caption, TNotifyEvent OnClick, const QKeySequence& Key = {});
    // The button that closes the window, the default one.
    void AddCloseButton(const QString& Caption);

    // Shows the window over its owner and gives it the focus.
    void ShowOver();
    // Called as it closes (Esc, its close button, its frame's).
    void SetOnClose(TNotifyEvent Handler) { onClose_ = std::move(Handler); }
    // Keys the window's controls do not take.
    void SetOnKeyDown(TKeyEvent Handler) { onKeyDown_ = std::move(Handler); }

protected:
    void done(int Result) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    QLabel* Cell(int32_t Table, int32_t Row, int32_t Column);

    QScrollArea* scroll_ = nullptr;
    bool sized_ = false;
    QVBoxLayout* column_ = nullptr;
    class QHBoxLayout* buttons_ = nullptr;
    std::vector<QGridLayout*> tables_;
    TNotifyEvent onClose_;
    TKeyEvent onKeyDown_;
};
