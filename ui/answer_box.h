#pragma once

#include <QLineEdit>

// The answer box of a drill window: a line edit whose key presses pass
// through the accent-key table. Pasted text is not translated, since only
// key presses pass through here.
class AnswerBox : public QLineEdit {
    Q_OBJECT
public:
    explicit AnswerBox(QWidget* parent = nullptr);

signals:
    // Every key press, before the box handles it.
    void keyPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
