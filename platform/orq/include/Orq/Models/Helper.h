#pragma once

#include <QVariant>

namespace Orq {
namespace Models {

// Display choices of contact names shared by the library's models.
class Helper
{
public:
    // Whether names are shown with their phonetic (furigana) reading for the given locale.
    static bool furiganaSelected(const QVariant& locale);
    static void setFuriganaSelected(bool selected);
};

} // namespace Models
} // namespace Orq
