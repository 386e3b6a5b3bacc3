// What a screen reader (any assistive tool) is told of the controls that
// Qt's own widgets cannot describe: a picture shown as a table of cells, a
// picture shown as a row of places whose focus follows the chosen one, news
// said as it happens, and controls left out because another says what they
// show. Nothing here costs anything until an assistive tool listens.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class QAction;
class QMenu;

// Whether an assistive tool listens now.
bool ReadersListen();
// Handler runs whenever assistive tools begin to listen, for as long as
// Owner lives.
void WhenReadersListen(QObject* Owner, std::function<void()> Handler);

// A control's cells or places; places in the design units of its window
// (see platform/stage.h), its pixels where it has no design.
struct TCells {
    std::function<int32_t()> Rows;
    std::function<int32_t()> Columns;
    std::function<QString(int32_t Row, int32_t Column)> Name;
    std::function<QRect(int32_t Row, int32_t Column)> Place;
    // Each row's and each column's header ("Row 2"), told with every cell
    // so that a cell's own name need not repeat them.
    std::function<QString(int32_t Row)> RowName;
    std::function<QString(int32_t Column)> ColumnName;
};
// Control is told as a table of Cells; its own name is its accessible name.
// Before anything is asked of it.
void ShowAsTable(QWidget* Control, TCells Cells);
// The cell's name may have changed.
void CellChanged(QWidget* Control, int32_t Row, int32_t Column);

struct TPlaces {
    int32_t Count = 0;
    // The control's own name, and each place's.
    std::function<QString()> Name;
    std::function<QString(int32_t Place)> PlaceName;
    std::function<QRect(int32_t Place)> Place;
    // The place chosen now.
    std::function<int32_t()> Chosen;
};
// Control is told as a list of Places, the chosen one focused while its
// window is active. Before anything is asked of it.
void ShowAsPlaces(QWidget* Control, TPlaces Places);
// The focus moves to Place, so that a screen reader says it; its names may
// have changed.
void FocusPlace(QWidget* Control, int32_t Place);
// The control's name, made by a function, may have changed.
void NameChanged(QWidget* Control);

// Control is told as a text, a picture, or a paragraph of a document
// (which a reader reads when asked, not all at once as a window opens),
// whose name Name makes. Before anything is asked of it.
enum class TTold { Text, Picture, Paragraph };
void ShowAsNamed(QWidget* Control, TTold As, std::function<QString()> Name);

// Window is told as a frame named Name (its title may say otherwise), so
// that a reader's "read the title" names it. Before anything is asked of it.
void ShowAsFrame(QWidget* Window, const QString& Name);

// Item of Menu can be chosen: a reader is told whether it is, chosen or not.
// Before anything is asked of it.
void ShowAsChoice(QAction* Item, QMenu* Menu);

// Left out of what assistive tools see: another control says what it shows.
// Before anything is asked of it.
void LeaveOut(QWidget* Control);

// A notification: each Say is spoken by a screen reader as news, in full.
// Shows nothing on screen.
class TNews : public QWidget {
public:
    explicit TNews(QWidget* Parent);
    // Nothing while no assistive tool listens.
    void Say(const QString& Text);
    QString Said() const { return accessibleName(); }
};
