#pragma once

#include "libqml/window/qml_window.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QXmppLogger.h>

class QFileDialog;
class QXmppClient;

namespace QML {

// The developers' view of the session's XMPP traffic, with injection of stanzas as if sent or
// received and scripts of stanzas run from a file.
class XmppDebugConsole : public Window
{
    Q_OBJECT
    Q_PROPERTY(QStringList filterNames READ filterNames NOTIFY filtersChanged)
    Q_PROPERTY(QVariantList filterStates READ filterStates NOTIFY filtersChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    static const char* const KQmlUrl;

    XmppDebugConsole(QXmppClient* client, QWindow* parent = nullptr);
    ~XmppDebugConsole() override;

    // The load, the client's debug stream and every connection to it succeeded.
    bool isReady() const { return m_Ready; }
    QXmppClient* client() const;
    QString errorText() const { return m_ErrorText; }

    // The check boxes that drop kinds of stanzas, in the order they are tested.
    QStringList filterNames() const;
    QVariantList filterStates() const;
    Q_INVOKABLE void setFilterEnabled(int index, bool enabled);
    // The row a traffic line shows: "prefix", "text" (received and sent stanzas as an indented
    // tree, or the text of the filter that dropped them), "raw" (the line as it came) and "kind"
    // ("received", "sent" or "other").
    Q_INVOKABLE QVariantMap row(int type, const QString& text) const;
    // Asks for a script file and runs it.
    Q_INVOKABLE void chooseScript();
    QFileDialog* scriptDialog() const;

    QSize minimumWindowSize() const override;

signals:
    void trafficUpdate(int message_type, QString text);
    void runScritpData(QString name, QString data);
    void filtersChanged();
    void errorTextChanged();
    void readyChanged();

public slots:
    void closeOnSignOut();
    void handleTrafficUpdate(QXmppLogger::MessageType mestype, QString text);
    void runScript(QUrl fileUrl);

protected:
    bool event(QEvent* event) override;

private:
    void retitle();
    void setErrorText(const QString& text);

    QPointer<QXmppClient> m_Client;
    QList<bool> m_Filters;
    bool m_Ready = false;
    QString m_ErrorText;
    QPointer<QFileDialog> m_ScriptDialog;
};

} // namespace QML
