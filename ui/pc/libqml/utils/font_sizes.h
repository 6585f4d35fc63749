#pragma once

#include <QObject>

namespace QML {

// The pixel sizes of the program's text by name, smallest first: QML reads them from the theme
// (newZorvStyle.fontSizes) instead of writing numbers.
class FontSizes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int micro READ micro CONSTANT)
    Q_PROPERTY(int tiny READ tiny CONSTANT)
    Q_PROPERTY(int caption READ caption CONSTANT)
    Q_PROPERTY(int small READ small CONSTANT)
    Q_PROPERTY(int body READ body CONSTANT)
    Q_PROPERTY(int bodyLarge READ bodyLarge CONSTANT)
    Q_PROPERTY(int emphasis READ emphasis CONSTANT)
    Q_PROPERTY(int subtitle READ subtitle CONSTANT)
    Q_PROPERTY(int title READ title CONSTANT)
    Q_PROPERTY(int titleLarge READ titleLarge CONSTANT)
    Q_PROPERTY(int heading READ heading CONSTANT)
    Q_PROPERTY(int headingLarge READ headingLarge CONSTANT)
    Q_PROPERTY(int display READ display CONSTANT)
    Q_PROPERTY(int displayLarge READ displayLarge CONSTANT)

public:
    // Letters under the dial pad's digits.
    static constexpr int KMicro = 8;
    // Badges and hints on buttons.
    static constexpr int KTiny = 9;
    static constexpr int KCaption = 10;
    static constexpr int KSmall = 11;
    // Menus, lists and most labels.
    static constexpr int KBody = 12;
    static constexpr int KBodyLarge = 13;
    static constexpr int KEmphasis = 14;
    // Names in headers, sign-in titles.
    static constexpr int KSubtitle = 15;
    static constexpr int KTitle = 16;
    static constexpr int KTitleLarge = 18;
    static constexpr int KHeading = 20;
    static constexpr int KHeadingLarge = 22;
    // Typed numbers and initials on large avatars.
    static constexpr int KDisplay = 24;
    static constexpr int KDisplayLarge = 26;

    using QObject::QObject;

    int micro() const { return KMicro; }
    int tiny() const { return KTiny; }
    int caption() const { return KCaption; }
    int small() const { return KSmall; }
    int body() const { return KBody; }
    int bodyLarge() const { return KBodyLarge; }
    int emphasis() const { return KEmphasis; }
    int subtitle() const { return KSubtitle; }
    int title() const { return KTitle; }
    int titleLarge() const { return KTitleLarge; }
    int heading() const { return KHeading; }
    int headingLarge() const { return KHeadingLarge; }
    int display() const { return KDisplay; }
    int displayLarge() const { return KDisplayLarge; }
};

} // namespace QML
