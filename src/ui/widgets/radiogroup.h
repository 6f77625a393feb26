#pragma once
// A captioned group of radio buttons laid out in columns; one is selected.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

namespace almarin {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent = nullptr);

    // Replaces the buttons, keeping the selected position where it still exists.
    void setItems(const QStringList& items);
    QStringList items() const;
    int itemIndex() const;
    void setItemIndex(int index);
    int count() const;
    // Gives the keyboard focus to the selected button.
    void focusSelected();

Q_SIGNALS:
    void selectionChanged(int index);

private:
    QButtonGroup* m_group;
    QGridLayout* m_layout;
    int m_columns;
};

} // namespace almarin
