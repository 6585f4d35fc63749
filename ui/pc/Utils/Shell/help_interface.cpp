/*
 * Turns a window's help context into a web address and hands it to LinkOpener, which also tells
 * the user when no program takes it. The context and the stored language travel as query items.
 */
#include "Utils/Shell/help_interface.h"

#include "Utils/Shell/link_opener.h"

#include <Orq/Settings.h>

#include <QUrl>
#include <QUrlQuery>

namespace Utils {

QString HelpInterface::helpContext() const
{
    // Null, which showHelp() sends as "context=" with an empty value.
    return QString();
}

HelpInterface::~HelpInterface() = default;

void HelpInterface::showHelp(const QString& context)
{
    if (Orq::Settings::KHelpFileUrl.isEmpty())
        return;
    // A null text would drop the '=' and with it the item's value.
    const auto value = [](const QString& text) { return text.isNull() ? QStringLiteral("") : text; };
    QUrl url = QUrl::fromUserInput(Orq::Settings::KHelpFileUrl);
    // Starting from the address's own query keeps its items: "?a=1" becomes
    // "?a=1&context=print&lang=de".
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("context"), value(context));
    query.addQueryItem(QStringLiteral("lang"), value(language()));
    url.setQuery(query);
    LinkOpener::open(url);
}

QString HelpInterface::language()
{
    return Orq::Settings(Orq::Settings::ApplicationSettings)
        .value(QStringLiteral("settings/language/active"), QString())
        .toString();
}

WidgetHelpInterface::WidgetHelpInterface(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
}

} // namespace Utils
