/*
 * Turns stone kinds, slot numbers and step times into Slovak text passed through Qt's translation
 * lookup. PushName and SlotName split the slots into left, top and right alike, and both take the
 * number they show from SlotLine. Context and source text together form the lookup key, so
 * changing either loses an existing translation, and the Slovak text itself is then shown.
 */
#include "window/words.h"

#include <QCoreApplication>

QString StoneName(int32_t Kind)
{
    switch (Kind) {
    case 0: return QCoreApplication::translate("Stones", "sivý kamienok");
    case 1: return QCoreApplication::translate("Stones", "zelený trojuholník");
    case 2: return QCoreApplication::translate("Stones", "modrý štvorec");
    case 3: return QCoreApplication::translate("Stones", "jantárový šesťuholník");
    case 4: return QCoreApplication::translate("Stones", "fialový kosoštvorec");
    case 5: return QCoreApplication::translate("Stones", "rubínová hviezda");
    // Kind 6 lands here, as does any value outside 0 to 5.
    default: return QCoreApplication::translate("Stones", "zlatý briliant");
    }
}

// Counts from 1, going up the left side, rightwards along the top and down the right: slots 0, 5
// and 10 give 5, 1 and 1.
int32_t SlotLine(int32_t Slot)
{
    // Slot p on the left faces row 4 - p; on the top column p - 5; on the
    // right row p - 10 (rows and columns from 0).
    return Slot < 5 ? 5 - Slot : Slot < 10 ? Slot - 4 : Slot - 9;
}

QString PushName(int32_t Slot)
{
    // The number is filled in after translation, so a translation must keep %1 but may move it.
    if (Slot < 5)
        return QCoreApplication::translate("Stones", "zľava do riadku %1").arg(SlotLine(Slot));
    if (Slot < 10)
        return QCoreApplication::translate("Stones", "zhora do stĺpca %1").arg(SlotLine(Slot));
    return QCoreApplication::translate("Stones", "sprava do riadku %1").arg(SlotLine(Slot));
}

QString SlotName(int32_t Slot)
{
    if (Slot < 5)
        return QCoreApplication::translate("Stones", "vľavo od riadku %1").arg(SlotLine(Slot));
    if (Slot < 10)
        return QCoreApplication::translate("Stones", "nad stĺpcom %1").arg(SlotLine(Slot));
    return QCoreApplication::translate("Stones", "vpravo od riadku %1").arg(SlotLine(Slot));
}

QString PaceName(int32_t Milliseconds)
{
    // Lower bounds are tested from slowest to fastest, so in-between values take the slower step's
    // name: 500 gives "Normálna", 199 "Veľmi rýchla".
    if (Milliseconds >= 800)
        return QCoreApplication::translate("Menu", "Pomalá");
    if (Milliseconds >= 400)
        return QCoreApplication::translate("Menu", "Normálna");
    if (Milliseconds >= 200)
        return QCoreApplication::translate("Menu", "Rýchla");
    return QCoreApplication::translate("Menu", "Veľmi rýchla");
}
