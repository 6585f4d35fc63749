#pragma once

#include <QList>
#include <QObject>
// Declares the metatype of QList<QObject*>, which the selection property would otherwise
// instantiate before QtQml gets to declare it.
#include <QQmlContext>

class QAbstractItemModel;
class QItemSelectionModel;
class QModelIndex;

namespace Utils {

// Drives a list's QItemSelectionModel from its QML: clicks with modifiers, keyboard moves and the
// current row. The selection itself lives in the selection model; subclasses name the role that
// holds a row's item object, the rows a keyboard move may land on and the selection's text form.
class SelectionHandlerBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> selection READ selection)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)

public:
    SelectionHandlerBase(QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent);

    Q_INVOKABLE virtual QString selectionAsString() const = 0;
    virtual int itemRole() const = 0;
    // Whether a keyboard move may stop on the row.
    virtual bool isSelectable(const QModelIndex& index) const = 0;

    // A click on row index with the Qt keyboard-modifier bits of the mouse event.
    Q_INVOKABLE void select(int index, int modifiers);
    Q_INVOKABLE void clearSelection();

    // The item objects of the selected rows, each once, in the selection model's order.
    QList<QObject*> selection() const;

    int currentIndex() const;
    void setCurrentIndex(int row);

    void moveSelection(bool up);
    void selectFirst();
    // The first row that holds an item, where a group's header would take keys that act on people;
    // the first row a key may stop on when no row holds one.
    void selectFirstItem();
    // A page move by up to |rows| rows (negative: up): lands on the selectable row nearest to the
    // one that far away without passing it, or on the next one beyond it when the page holds none.
    void moveSelectionBy(int rows);
    void selectLast();

    int getLastModifiers() const { return m_LastModifiers; }

signals:
    void currentIndexChanged();

protected:
    QAbstractItemModel* model() const { return m_Model; }
    QItemSelectionModel* selectionModel() const { return m_SelectionModel; }
    // The row's item kind (0, no item, when it has none).
    int kindOf(const QModelIndex& index) const;

private:
    // Selects the first selectable row from `from` towards `end` (not included); false when none.
    bool selectSelectable(int from, int end, int step);

    QAbstractItemModel* m_Model;
    QItemSelectionModel* m_SelectionModel;
    int m_LastModifiers;
};

} // namespace Utils
