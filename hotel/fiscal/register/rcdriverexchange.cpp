#include "hotel/fiscal/register/rcdriverexchange.h"
#include "common/core/codepage.h"
#include "common/core/errors.h"
#include "hotel/fiscal/register/registerreplychecks.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <chrono>

namespace variz {

using Clock = std::chrono::steady_clock;

TRCDriverExchange::TRCDriverExchange(QString inputFile, int waitMs)
    : m_inputFile(std::move(inputFile)), m_waitMs(waitMs)
{
}

QString TRCDriverExchange::RegisterKey() const
{
    return QStringLiteral("files:%1").arg(QFileInfo(m_inputFile).absoluteFilePath());
}

void TRCDriverExchange::WriteLines(const QString& path, const QStringList& lines)
{
    QByteArray content;
    for (const QString& line : lines) {
        content.append(EncodeCodePage(line, CodePage::Windows1252));
        content.append("\r\n");
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    NotifySent(content);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        RaiseErroreCollegamentoECR(QStringLiteral("impossibile scrivere il file %1 (%2).").arg(path, file.errorString()));
}

bool TRCDriverExchange::ReadLines(const QString& path, QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text = DecodeCodePage(file.readAll(), CodePage::Windows1252);
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (text.endsWith(u'\r'))
        text.chop(1);
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    lines = text.isEmpty() && file.size() == 0 ? QStringList() : text.split(breaks);
    return true;
}

bool TRCDriverExchange::ReadLinesWithin(const QString& path, QStringList& lines)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(m_waitMs);
    while (!ReadLines(path, lines)) {
        if (Clock::now() >= deadline)
            return false;
        Pause(PollMs);
    }
    return true;
}

void TRCDriverExchange::RemoveFile(const QString& path)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        RaiseErroreCollegamentoECR(QStringLiteral("impossibile eliminare il file %1.").arg(path));
}

bool TRCDriverExchange::WaitFile(const QString& path, bool exists)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(m_waitMs);
    while (QFileInfo::exists(path) != exists) {
        if (Clock::now() >= deadline)
            return false;
        Pause(PollMs);
    }
    return true;
}

void TRCDriverExchange::RunProgram(const QString& program, const QString& parameters)
{
    const ProcessHandle handle = StartProgram(program, parameters, 1, true);
    if (!handle)
        RaiseErroreCollegamentoECR(QStringLiteral("impossibile avviare il programma %1.").arg(program));
    const auto deadline = Clock::now() + std::chrono::milliseconds(m_waitMs);
    while (IsProcessAlive(handle)) {
        if (Clock::now() >= deadline)
            RaiseErroreCollegamentoECR(QStringLiteral("il programma %1 non ha terminato entro %2 secondi.")
                                           .arg(program).arg((m_waitMs + 999) / 1000));
        Pause(PollMs);
    }
}

} // namespace variz
