#pragma once
// The line at the foot of the main window that tells what the last import
// did: persons added, already present, lines skipped, dates not read (with a
// button that shows those persons) and the photographs. It needs no click;
// the details (which lines, which names, which photographs) are its tool tip.

#include "core/exchange/personimport.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace almarin {

struct Texts;

class ImportSummaryBar : public QWidget {
    Q_OBJECT
public:
    explicit ImportSummaryBar(QWidget* parent = nullptr);

    // Shows the summary in the given texts; again with new texts when the
    // language changes.
    void showSummary(const ImportSummary& summary, const Texts& texts);
    void retranslate(const Texts& texts);

    // The summary as one line (shown broken between its figures when the
    // window is too narrow for it).
    QString text() const;
    QString details() const;
    QPushButton* showButton() const { return m_show; }
    QToolButton* closeButton() const { return m_close; }

Q_SIGNALS:
    // The user asked to see the persons whose dates were not read.
    void showUnreadDates();
    void dismissed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitText();

    ImportSummary m_summary;
    QString m_line;
    QLabel* m_text = nullptr;
    QPushButton* m_show = nullptr;
    QToolButton* m_close = nullptr;
};

// The summary's line and its details in the given texts.
QString ImportSummaryText(const ImportSummary& summary, const Texts& texts);
QString ImportSummaryDetails(const ImportSummary& summary, const Texts& texts);

} // namespace almarin
