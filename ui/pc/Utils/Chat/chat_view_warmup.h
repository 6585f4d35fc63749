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

class SharedQmlEngineHelper;

// Makes a chat view with a few messages once, in a window nobody sees, while the session is idle
// after sign-in: the first chat the user opens then finds its rows' types, the fonts, the text
// shaping and the pictures loaded, instead of loading them while the user waits. Where the scene
// graph can draw a window that is not shown (the software one), the view is also drawn, which loads
// the glyphs. Once per engine, whatever the sessions do meanwhile.
class ChatViewWarmup : public QObject
{
    Q_OBJECT
public:
    static const char* const KChatViewUrl;

    // Begins it with the engine's helper as its owner, so that the view goes before the engine; a
    // second call finds it begun.
    static void startOnce(SharedQmlEngineHelper* engineHelper);

    explicit ChatViewWarmup(QObject* parent);
    ~ChatViewWarmup() override;

    // Begins once the engine has compiled the chat view; the rest follows in later turns.
    void start();
    bool isDone() const { return m_Done; }
    // The message rows the view had made when it was let go.
    int rowsMade() const { return m_RowsMade; }
    // Whether the view was drawn, not only made.
    bool isDrawn() const { return m_Drawn; }

signals:
    // The view begins to be made, over several turns.
    void viewStarted();
    // The view is made and waits to be drawn.
    void viewMade();
    void done();

private:
    void onCompiled();
    void build();
    void onViewLoaded(bool loaded);
    void nextRow();
    void drawSoFar();
    void addRow();
    void render();
    void finish();

    QPointer<QQmlComponent> m_Compiled;
    QPointer<QML::Window> m_Window;
    Orq::Contacts::Contacts* m_Contacts = nullptr;
    Orq::Models::ChatModel* m_Chat = nullptr;
    Models::Chat::MessageModel* m_Messages = nullptr;
    QSortFilterProxyModel* m_Sorted = nullptr;
    int m_Renders = 0;
    int m_RowsAdded = 0;
    int m_RowsMade = 0;
    bool m_Started = false;
    bool m_Drawn = false;
    bool m_Done = false;
};

} // namespace Utils
