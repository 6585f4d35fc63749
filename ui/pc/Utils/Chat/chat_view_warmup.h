#pragma once

#include <QObject>
#include <QPointer>

class QQmlComponent;
class QSortFilterProxyModel;

namespace Orq {
namespace Contacts {
class Contacts;
}
namespace Models {
class ChatModel;
}
} // namespace Orq

namespace QML {
class Window;
}

namespace Models {
namespace Chat {
class MessageModel;
}
} // namespace Models

namespace Utils {

// Shows a chat view with a few messages once, in a window nobody sees, while the session is idle
// after sign-in: the first chat the user opens then finds its rows' types, the fonts, their glyphs
// and the pictures loaded, instead of loading them while the user waits. Once per process.
class ChatViewWarmup : public QObject
{
    Q_OBJECT
public:
    static const char* const KChatViewUrl;

    explicit ChatViewWarmup(QObject* parent);
    ~ChatViewWarmup() override;

    // Begins once the engine has compiled the chat view; the rest follows in later turns.
    void start();
    bool isDone() const { return m_Done; }
    // The message rows the view had drawn when it was let go.
    int rowsDrawn() const { return m_RowsDrawn; }

signals:
    void done();

private:
    void onCompiled();
    void build();
    void render();
    void finish();

    QPointer<QQmlComponent> m_Compiled;
    QPointer<QML::Window> m_Window;
    Orq::Contacts::Contacts* m_Contacts = nullptr;
    Orq::Models::ChatModel* m_Chat = nullptr;
    Models::Chat::MessageModel* m_Messages = nullptr;
    QSortFilterProxyModel* m_Sorted = nullptr;
    int m_Renders = 0;
    int m_RowsDrawn = 0;
    bool m_Started = false;
    bool m_Done = false;
};

} // namespace Utils
