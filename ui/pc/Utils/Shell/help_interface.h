#pragma once

#include <QString>
#include <QWidget>

namespace Utils {

// What every window tells the Help action: the help page that belongs to it.
class HelpInterface
{
public:
    virtual QString helpContext() const;
    virtual ~HelpInterface();

    // Opens the help page of the context in the user's language; nothing when the program has no help address.
    static void showHelp(const QString& context);
    // The active language as stored in the application-wide settings; empty when none is stored.
    static QString language();
};

// The base of the widget windows, so that the Help action finds their context.
class WidgetHelpInterface : public QWidget, public HelpInterface
{
    Q_OBJECT
public:
    explicit WidgetHelpInterface(QWidget* parent);
};

} // namespace Utils
