// A second start of the program on the data folder that QUORVANDEL_DATA_DIR names: prints what its
// login window offers, as one line of JSON, and ends.
#include "application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

int main(int argc, char** argv)
{
    Application app(argc, argv);
    QML::Style style;
    if (!app.initialize())
        return 1;
    const QML::LoginWindow* window = app.loginWindow();
    if (!window)
        return 2;
    const QJsonObject offered{{QStringLiteral("username"), window->username()},
        {QStringLiteral("password"), window->password()},
        {QStringLiteral("remember"), window->rememberPasswordChecked()},
        {QStringLiteral("signingIn"), window->loginState() != QML::LoginWindow::SignedOut}};
    std::fputs(QJsonDocument(offered).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
    return 0;
}
