#pragma once
// A progress line on the terminal (stderr) for the schema commands: "caption  42%".
#include "common/core/prompt.h"
#include <QTextStream>

namespace varizctl {

class TerminalProgress : public variz::ProgressReporter
{
public:
    explicit TerminalProgress(QTextStream& err) : m_err(err) {}
    void start(const QString& caption, int maximum) override;
    void step(int position, const QString& text) override;
    void finish() override;

private:
    QTextStream& m_err;
    int m_maximum = 100;
    int m_last = -1;
    bool m_open = false;
};

// "azienda"/"company", "cfg"/"configuration", "alt"/"archive" (or 0, 2, 1); false otherwise.
bool ParseDatabaseKind(const QString& text, int& kind);

} // namespace varizctl
