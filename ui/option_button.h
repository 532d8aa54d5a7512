// SPDX-FileCopyrightText: 2026 The ZOA authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRadioButton>

// An option button whose access key chooses it at once, then gives it the
// keys: a screen reader then says it as chosen. The toolkit's own gives the
// keys first and chooses a tenth of a second later, so that a listener hears
// "not selected" for the option just chosen.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString& caption, QWidget* parent);

protected:
    bool event(QEvent* event) override;
};
