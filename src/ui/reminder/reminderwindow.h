#pragma once
// The reminder's own small window, for a desktop without a notification
// service: the first photograph, the birthdays, and a button that opens the
// program.

#include <QDialog>

namespace almarin {

struct ReminderContent;

class ReminderWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReminderWindow(const ReminderContent& content, QWidget* parent = nullptr);

    // Whether the window was left by its button that opens the program.
    bool openChosen() const { return m_open; }

private:
    bool m_open = false;
};

} // namespace almarin
