#pragma once
// A file-name field with a browse button.

#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

namespace almarin {

class FileNameEdit : public QWidget {
    Q_OBJECT
public:
    // `browse` asks for a file, starting from the current name; empty: cancelled.
    using Browser = std::function<QString(QWidget*, const QString& current)>;
    FileNameEdit(Browser browse, QWidget* parent = nullptr);

    QString fileName() const;
    void setFileName(const QString& name);
    QLineEdit* field() const { return m_field; }

private:
    QLineEdit* m_field;
    QToolButton* m_button;
    Browser m_browse;
};

} // namespace almarin
