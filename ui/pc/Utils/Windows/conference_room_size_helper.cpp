/*
 * Turns one screen size into a table of pixel sizes: a name's ratio is multiplied by the width or
 * the height of the screen and cut down to whole pixels. Both constructors end in computeSizes, so
 * the table is filled before getSize can be called, which then only looks up. Nothing recomputes
 * it later, so another screen size needs another object.
 */
#include "Utils/Windows/conference_room_size_helper.h"

#include <QMetaEnum>
#include <QScreen>

namespace Utils {

namespace {

// A name not listed here scales with the screen's height, even when it names a width. ButtonWidth
// and ButtonHeight thus stay equal: 0.08 of 1080 gives 86 for both on a 1920 x 1080 screen.
bool usesScreenWidth(ConferenceRoomSizeHelper::SizeName name)
{
    switch (name) {
    case ConferenceRoomSizeHelper::MainViewContentAreaWidth:
    case ConferenceRoomSizeHelper::HorizontalSideMargin:
    case ConferenceRoomSizeHelper::LeftPaneWidth:
    case ConferenceRoomSizeHelper::UploadLogsDialogWidth:
    case ConferenceRoomSizeHelper::SetupWindowWidth:
        return true;
    default:
        return false;
    }
}

} // namespace

// QSize() is -1 by -1. Times a ratio below 1 this gives a fraction above -1, which the cast cuts
// to 0, so a null screen needs no case of its own.
ConferenceRoomSizeHelper::ConferenceRoomSizeHelper(QScreen* screen, QObject* parent)
    : ConferenceRoomSizeHelper(screen ? screen->size() : QSize(), parent)
{
}

ConferenceRoomSizeHelper::ConferenceRoomSizeHelper(const QSize& screenSize, QObject* parent)
    : QObject(parent)
    , m_ScreenSize(screenSize)
{
    computeSizes();
}

void ConferenceRoomSizeHelper::computeSizes()
{
    // A 4K display is so large that the usual side margins would waste its edges.
    const bool is4K = m_ScreenSize.width() >= 3840 && m_ScreenSize.height() >= 2160;
    // Both side margins share the ratio but not the dimension: 1920 x 1080 gives 48 across and 27
    // down, 3840 x 2160 gives 38 and 21.
    const double sideMargin = is4K ? 0.01 : 0.025;
    m_Ratios = {
        {MainViewContentAreaWidth, 0.3385},
        {MainViewContentVerticalMargin, 0.15},
        {TinyMargin, 0.005},
        {SmallMargin, 0.01},
        {MediumMargin, 0.02},
        {LargeMargin, 0.035},
        {HorizontalSideMargin, sideMargin},
        {VerticalSideMargin, sideMargin},
        {AudioCallDetailsTopMargin, 0.25},
        {SessionControlsSideMargin, 0.025},
        {MainViewNormalTextFontSize, 0.028},
        {MainViewLargeTextFontSize, 0.033},
        {EventHeadingFontSize, 0.033},
        {EventDetailsFontSize, 0.028},
        {SearchViewLargeTextFontSize, 0.033},
        {SearchViewNormalTextFontSize, 0.028},
        {CommsViewNormalTextFontSize, 0.028},
        {CommsViewLargeTextFontSize, 0.04},
        {CommsViewCallDetailsTextFontSize, 0.033},
        {CommsViewLeftPaneFontSize, 0.024},
        {TextButtonFontSize, 0.023},
        {SetupVersionTextFontSize, 0.02},
        {ButtonWidth, 0.08},
        {ButtonHeight, 0.08},
        {TextButtonHeight, 0.07},
        {WideButtonWidth, 0.18},
        {DialpadInputFieldHeight, 0.05},
        {DialpadButtonWidth, 0.12},
        {DialpadVideoIconHeight, 0.032},
        {MainViewDialpadWidth, 0.3},
        {LeftPaneWidth, 0.2},
        {DividerLineHeight, 0.004},
        {ConferenceInfoIconSize, 0.023},
        {ConferenceInfoDetailsSpacing, 0.015},
        {DeleteButtonHeight, 0.032},
        {FocusIndicatorWidth, 0.0035},
        {FooterTextSpacing, 0.005},
        {ParticipantDelegateHeight, 0.05},
        {ParticipantDelegateIconHeight, 0.025},
        {ButtonExtraHotAreaWidth, 0.005},
        {LeftPaneDialpadButtonExtraHotAreaWidth, 0.006},
        {SessionButtonsBackgroundRadius, 0.015},
        {MuteIconSize, 0.13},
        {EventBoxSpacing, 0.02},
        {EventBoxTopMargin, 0.015},
        {ScrollBarWidth, 0.01},
        {LogoSize, 0.04},
        {MainViewBoxSpacing, 0.01},
        {CallAnswerButtonExtraWidth, 0.2},
        {UploadLogsDialogWidth, 0.25},
        {SetupWindowWidth, 0.64},
        {SetupWindowHeight, 0.64},
        {SetupSigninContentHorizontalMargin, 0.15},
        {SetupNavigationPaneWidth, 0.32},
        {SetupSwitchWidth, 0.05},
        {SetupSwitchHeight, 0.02},
        {SetupSmallTextFontSize, 0.023},
    };
    const QMetaEnum names = QMetaEnum::fromType<SizeName>();
    // Walking the enum rather than the ratios gives a name without a ratio an entry too, with size
    // 0. The cast drops the fraction: 1080 * 0.0035 = 3.78 becomes 3.
    for (int i = 0; i < names.keyCount(); ++i) {
        const auto name = static_cast<SizeName>(names.value(i));
        const int dimension = usesScreenWidth(name) ? m_ScreenSize.width() : m_ScreenSize.height();
        m_Sizes.insert(name, static_cast<int>(dimension * m_Ratios.value(name, 0.0)));
    }
}

int ConferenceRoomSizeHelper::getSize(SizeName name) const
{
    return m_Sizes.value(name, 0);
}

} // namespace Utils
