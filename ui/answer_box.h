// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// The answer box of a drill window: a line edit whose key presses pass
// through the accent-key table. Pasted text is not translated, since only
// key presses pass through here.
class AnswerBox : public QLineEdit {
    Q_OBJECT
public:
    explicit AnswerBox(QWidget* parent = nullptr);

    // Takes the keys, with the caret after the last letter and nothing
    // selected: the learner goes on typing where the answer ends.
    void focusAtEnd();

    // Where the letter at `offset` stands in the box, for a screen reader.
    QRect letterRect(int offset) const;

signals:
    // Every key press, before the box handles it.
    void keyPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A screen reader reads the box whole, in Spanish
    // (ui/answer_box_accessibility.cpp).
    static void installAccessibility();
};
