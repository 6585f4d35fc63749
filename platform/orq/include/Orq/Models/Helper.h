#pragma once

#include <QVariant>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
namespace Models {

// Display choices of contact names shared by the library's models.
class Helper
{
public:
    // Whether names are shown with their phonetic (furigana) reading for the given locale.
    static bool furiganaSelected(const QVariant& locale);
    static void setFuriganaSelected(bool selected);

    // The name field lists of people sort by first: the user's contact-list sort setting.
    enum SortField : int { SortByLastName = 0, SortByFirstName = 1 };
    static int getPrimarySortField(Sessions::SessionManagerBase* sessionManager);
};

} // namespace Models
} // namespace Orq
