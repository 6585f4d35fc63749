/*
 * Declares the QML window base class: loading, context, menus, shortcuts and fullscreen state
 * behind properties that QML reads by name. A subclass constructs the base, registers the context
 * properties and image providers its QML needs, then loads the document, either at once with a
 * bool result or in slices with the result arriving through qmlLoaded. After that the NOTIFY
 * signals drive the bindings, so code that changes a property's value has to emit its signal for
 * QML to see the change. Most members that refer to other objects are QPointers, which turn null
 * when the object dies and must be tested before use.
 */
#pragma once

#include "Utils/Shell/qml_help_interface.h"

#include <QKeySequence>
#include <QMap>
#include <QPointer>
#include <QQmlContext>
#include <QRect>

#include <memory>

class QMenu;
class QQmlComponent;
class QQmlImageProviderBase;

namespace Utils {
class Functor;
class TextFieldActionsHandler;
namespace Menu {
class MenuModel;
}
} // namespace Utils

namespace QML {

class QmlHelper;

// The base of every QML window: a view on the shared engine with a context of its own whose
// context object is the window, so that the window's properties are global names in its QML.
class Window : public Utils::QmlHelpInterface
{
    Q_OBJECT
    Q_PROPERTY(bool alwaysOnTop READ alwaysOnTop WRITE setAlwaysOnTop NOTIFY alwaysOnTopChanged)
    Q_PROPERTY(bool isFullscreen READ isFullscreen NOTIFY isFullscreenChanged)
    Q_PROPERTY(QString languageChangeProperty READ languageChangeProperty NOTIFY languageChanged)
    Q_PROPERTY(QObject* rootWindow READ rootWindow CONSTANT)
    Q_PROPERTY(QObject* rootView READ rootWindow CONSTANT)
    Q_PROPERTY(QObject* rootObject READ rootObject CONSTANT)
    Q_PROPERTY(QObject* newZorvStyle READ newZorvStyle NOTIFY zorvStyleChanged)
    Q_PROPERTY(QObject* qmlHelper READ qmlHelper CONSTANT)
    Q_PROPERTY(QObject* textFieldActionsHandler READ textFieldActionsHandler CONSTANT)
    Q_PROPERTY(bool altPressed READ altPressed WRITE setAltPressed NOTIFY altPressedChanged)
    Q_PROPERTY(Utils::Menu::MenuModel* menuModel READ menuModel NOTIFY menuModelChanged)
    // What the window's screen leaves for windows, where its menus open.
    Q_PROPERTY(QRect availableGeometry READ availableGeometry NOTIFY windowScreenChanged)

public:
    explicit Window(bool alwaysOnTop = false, bool standardShortcuts = true, QWindow* parent = nullptr);
    ~Window() override;

    // A call from a subclass constructor reaches that subclass's version at most, since more
    // derived overrides do not exist yet at that point.
    virtual void setWindowTitle(const QString& title);
    virtual QString windowTitle() const;
    virtual bool handleClose();
    virtual QSize minimumWindowSize() const;
    virtual QSize maximumWindowSize() const;

    bool loadQML(const QString& url, bool resizeToRoot);
    // As loadQML, but the view is made a slice at a time by the engine's incubation controller,
    // between the frames of the windows shown; qmlLoaded tells in a later turn how it went.
    void loadQMLAsync(const QString& url, bool resizeToRoot);
    void setContextProperty(const QString& name, QObject* value);
    void addImageProvider(const QString& id, QQmlImageProviderBase* provider);
    // The matching property is CONSTANT, so QML that has already read it is not told about a
    // handler set later. Set the handler before loading.
    Utils::TextFieldActionsHandler* setTextFieldActionsHandler(Utils::TextFieldActionsHandler* handler);
    void doShowAndActivate(bool force);
    void foreground();
    void setForeground();
    void addShortcut(const QKeySequence& shortcut, Utils::Functor* functor);

    bool alwaysOnTop() const { return m_AlwaysOnTop; }
    bool isFullscreen() const;
    // The returned value does not vary; what counts is the NOTIFY signal. A binding that reads
    // this property is evaluated again when languageChanged is emitted, which refreshes the
    // translated text in the same expression.
    QString languageChangeProperty() const { return QString(); }
    QObject* rootWindow() { return this; }
    QObject* rootObject() const;
    QObject* newZorvStyle() const;
    QObject* qmlHelper() const;
    QObject* textFieldActionsHandler() const;
    bool altPressed() const { return m_AltPressed; }
    void setAltPressed(bool pressed);
    Utils::Menu::MenuModel* menuModel() const;
    QRect availableGeometry() const;
    // Null once the context has been destroyed, because the member is a QPointer.
    QQmlContext* context() const { return m_Context; }

    Q_INVOKABLE QSize boundSizeToLimit(QSize original, QSize limit);
    Q_INVOKABLE QString elideToFitWithOtherText(
        QString textToElide, QFont font, int elideMode, QString otherText, QFont otherFont, int totalWidth);

signals:
    void resizableChanged();
    void isFullscreenChanged();
    void sizeChanged();
    void languageChanged();
    void alwaysOnTopChanged(bool onTop);
    // QML's handler takes the overload declared last: the one with the reason.
    void menuBarFocusOut();
    // Both overloads share one name, so a C++ connection by member pointer has to select one with
    // qOverload.
    void menuBarFocusOut(Qt::FocusReason reason);
    void altPressedChanged();
    void ncAreaClicked();
    void zorvStyleChanged();
    void menuModelChanged();
    void openQmlMenu(QPoint pos);
    void leaveEvent();
    void closing();
    void windowScreenChanged();
    void qmlLoaded(bool loaded);

public slots:
    void aboutToOpenMenu();
    void qmlMenuClosed();
    void openMenu(
        QMenu* menu, QPoint pos = QPoint(0, 0), bool deleteOnClose = true, Utils::Menu::MenuModel* menuModel = nullptr);
    virtual void showAndActivate();
    // Also the WRITE accessor of the alwaysOnTop property. An assignment from QML drops the bool
    // result, so only C++ callers can act on it.
    virtual bool setAlwaysOnTop(bool onTop = true);
    // The isFullscreen property has no WRITE accessor, so QML cannot assign it and calls this slot
    // instead.
    void setFullscreen(bool full);

protected slots:
    void setMinMaxSizes();
    int calcTextWidth(QString text, QFont font);
    void onActiveChanged();
    virtual bool onDesktopVisibleChanged(bool desktopVisible);
    void onNCAreaClicked(WId id);

private slots:
    void changeFullScreenState();
    void closeCurrentMenu();
    void disconnectMenuClosingSignals();
    void onSceneGraphError(QQuickWindow::SceneGraphError error, const QString& message);

protected:
    // The view does its own rendering, sizing and input work in these handlers, so an override has
    // to pass on to the base class the events it does not fully consume.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Only declared here, so the window's destructor must be defined where this class is complete;
    // the unique_ptr below cannot delete an incomplete type.
    class Incubator;

    QQmlComponent* beginLoad(const QUrl& source);
    bool placeRoot(const QUrl& source, QQmlComponent* component, QObject* root, bool resizeToRoot);
    void onIncubated();
    void reportLoaded(bool loaded);
    void bindStandardShortcuts(bool standardShortcuts);
    void connectMenuClosingSignals();

    Utils::TextFieldActionsHandler* m_TextFieldActionsHandler = nullptr;
    QPointer<QQmlContext> m_Context;
    QStringList m_ImageProviderIds;
    QPointer<QMenu> m_Menu;
    QPointer<Utils::Menu::MenuModel> m_MenuModel;
    // This pointer and m_AlwaysOnTop have no initializer here, so a constructor has to set both
    // before anything reads them.
    QmlHelper* m_QmlHelper;
    bool m_AlwaysOnTop;
    bool m_FirstExpose = true;
    // A QMap holds one value for a key, so inserting a sequence again replaces its functor. The
    // entries do not keep functors alive; one whose functor was deleted stays in the map with a
    // null pointer.
    QMap<QKeySequence, QPointer<Utils::Functor>> m_Sequences;
    bool m_AltPressed = false;
    bool m_RequestedFullscreen = false;
    // Stored handles let these connections be cut one by one, leaving other connections to the
    // same menu in place.
    QList<QMetaObject::Connection> m_MenuClosingConnections;
    std::unique_ptr<Incubator> m_Incubator;

    // Shared by all windows of the process, unlike m_Menu, which belongs to one window.
    static QPointer<QMenu> s_PreviousMenu;
};

} // namespace QML
