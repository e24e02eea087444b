#include "gui/LockWaitBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "gui/QtUiHost.h"

const QString LockWaitBox::kName = QStringLiteral("LockWait");
const QString LockWaitBox::kTextName = QStringLiteral("LockWaitText");

LockWaitBox::LockWaitBox(const QString& text, std::function<bool()> over, std::chrono::milliseconds limit,
                         QWidget* owner)
    : QDialog(owner), m_Over(std::move(over)), m_Deadline(limit) {
    setObjectName(kName);
    setWindowTitle(kProgramCaption);
    setModal(true);
    auto* label = new QLabel(text, this);
    label->setObjectName(kTextName);
    label->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // The button takes no focus and is no default: a Space or Enter meant for the window behind is kept
    // for it, not taken as a click.
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setFocusPolicy(Qt::NoFocus);
    cancel->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(buttons);
    m_Poll.setInterval(kLockWaitPoll);
    connect(&m_Poll, &QTimer::timeout, this, &LockWaitBox::Poll);
}

LockWaitBox::~LockWaitBox() = default;

void LockWaitBox::Poll() {
    if (m_Over() || m_Deadline.hasExpired()) accept();
}

bool LockWaitBox::Wait() {
    const QPointer<QWidget> focus = QApplication::focusWidget();
    qApp->installEventFilter(this);
    // The pointer over the box is no busy one: the box answers.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    m_Poll.start();
    const int result = exec();
    m_Poll.stop();
    QGuiApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
    for (std::unique_ptr<QEvent>& event : m_Kept) {
        if (focus) QCoreApplication::postEvent(focus, event.release());
    }
    m_Kept.clear();
    return result == QDialog::Accepted;
}

bool LockWaitBox::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Taken here, so no shortcut of any window acts while the wait lasts.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape) return false;
            m_Kept.emplace_back(key->clone());
            return true;
        }
        default:
            return false;
    }
}
