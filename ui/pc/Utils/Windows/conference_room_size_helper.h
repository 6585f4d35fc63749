#pragma once

#include <QHash>
#include <QObject>
#include <QSize>

class QScreen;

namespace Utils {

// Margins, font sizes and pane sizes of the conference-room windows as fixed fractions of the
// screen, so that one layout reads the same on a small panel and on a 4K wall display.
class ConferenceRoomSizeHelper : public QObject
{
    Q_OBJECT
public:
    enum SizeName {
        MainViewContentAreaWidth,
        MainViewContentVerticalMargin,
        TinyMargin,
        SmallMargin,
        MediumMargin,
        LargeMargin,
        HorizontalSideMargin,
        VerticalSideMargin,
        AudioCallDetailsTopMargin,
        SessionControlsSideMargin,
        MainViewNormalTextFontSize,
        MainViewLargeTextFontSize,
        EventHeadingFontSize,
        EventDetailsFontSize,
        SearchViewLargeTextFontSize,
        SearchViewNormalTextFontSize,
        CommsViewNormalTextFontSize,
        CommsViewLargeTextFontSize,
        CommsViewCallDetailsTextFontSize,
        CommsViewLeftPaneFontSize,
        TextButtonFontSize,
        SetupVersionTextFontSize,
        ButtonWidth,
        ButtonHeight,
        TextButtonHeight,
        WideButtonWidth,
        ButtonSpacing,
        DialpadInputFieldHeight,
        DialpadButtonWidth,
        DialpadVideoIconHeight,
        MainViewDialpadWidth,
        LeftPaneWidth,
        DividerLineHeight,
        ConferenceInfoIconSize,
        ConferenceInfoDetailsSpacing,
        DeleteButtonHeight,
        FocusIndicatorWidth,
        FooterTextSpacing,
        ParticipantDelegateHeight,
        ParticipantDelegateIconHeight,
        ButtonExtraHotAreaWidth,
        LeftPaneDialpadButtonExtraHotAreaWidth,
        SessionButtonsBackgroundRadius,
        MuteIconSize,
        EventBoxSpacing,
        EventBoxTopMargin,
        ScrollBarWidth,
        LogoSize,
        MainViewBoxSpacing,
        CallAnswerButtonExtraWidth,
        UploadLogsDialogWidth,
        SetupWindowWidth,
        SetupWindowHeight,
        SetupSigninContentHorizontalMargin,
        SetupNavigationPaneWidth,
        SetupSwitchWidth,
        SetupSwitchHeight,
        SetupSmallTextFontSize
    };
    Q_ENUM(SizeName)

    // The sizes are computed once for the screen's full size; a null screen gives zero sizes.
    explicit ConferenceRoomSizeHelper(QScreen* screen, QObject* parent = nullptr);
    // For a screen of that size, without a screen object (previews, tests).
    explicit ConferenceRoomSizeHelper(const QSize& screenSize, QObject* parent = nullptr);

    Q_INVOKABLE int getSize(Utils::ConferenceRoomSizeHelper::SizeName name) const;
    QSize screenSize() const { return m_ScreenSize; }

private:
    void computeSizes();

    QSize m_ScreenSize;
    QHash<int, double> m_Ratios;
    QHash<int, int> m_Sizes;
};

} // namespace Utils
