// Stand-in for a register driver program that works through exchange files:
//   fake_register_driver <input file> <output file> <script>
// waits (up to 10 s) for the input file, keeps its bytes in "<output file>.received" (and
// appends them to "<output file>.journal"), removes it and answers by the script: parts
// separated by ";", each one of
//   "ok" an XML answer with ESITO OK, "ko" one with two exceptions, "noesito" XML without
//   ESITO, "plain" a text that is not XML, "none" nothing,
//   "lines=A|B|..." the lines A, B, ... each ended by CR LF (an RCH "0|OK", a Ditron error
//   text on the first line, a Vexil result code),
//   "file=NAME:A|B|..." also writes those lines to NAME beside the output file, before the
//   answer (RCH "ECRData.out", Ditron "Ultimo_Sco.txt"),
//   "times=N" serves N inputs one after the other, each the same way (a driver that runs
//   on its own and takes a receipt and then a query).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cstring>

namespace {

bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    // The file appears whole: written aside, then renamed.
    QFile tmp(path + QStringLiteral(".tmp"));
    if (!tmp.open(QIODevice::WriteOnly))
        return false;
    tmp.write(bytes);
    tmp.close();
    QFile::remove(path);
    return QFile::rename(tmp.fileName(), path);
}

QByteArray Lines(const QByteArray& spec)
{
    return QByteArray(spec).replace('|', "\r\n") + "\r\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QList<QByteArray> parts = QByteArray(argv[3]).split(';');
    int times = 1;
    QByteArray answer;
    QList<QPair<QString, QByteArray>> files;
    for (const QByteArray& mode : parts) {
        if (mode == "ok")
            answer = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<RISPOSTA><ESITO>ok</ESITO></RISPOSTA>";
        else if (mode == "ko")
            answer = "<?xml version=\"1.0\"?><RISPOSTA><ESITO>KO</ESITO><ECCEZIONE>"
                     "<NUMERO_RIGA_ECCEZIONE>2</NUMERO_RIGA_ECCEZIONE>"
                     "<DESC_ERRORE_ECCEZIONE>Reparto inesistente</DESC_ERRORE_ECCEZIONE>"
                     "<NUMERO_RIGA_ECCEZIONE>3</NUMERO_RIGA_ECCEZIONE>"
                     "<DESC_ERRORE_ECCEZIONE>Importo errato</DESC_ERRORE_ECCEZIONE>"
                     "</ECCEZIONE></RISPOSTA>";
        else if (mode == "noesito")
            answer = "<?xml version=\"1.0\"?><RISPOSTA><STATO>pronto</STATO></RISPOSTA>";
        else if (mode.startsWith("lines="))
            answer = Lines(mode.mid(6));
        else if (mode == "plain")
            answer = "ERRORE 12";
        else {
            if (mode.startsWith("file=")) {
                const QByteArray spec = mode.mid(5);
                const int colon = int(spec.indexOf(':'));
                files.append({QString::fromLocal8Bit(spec.left(colon)), Lines(spec.mid(colon + 1))});
            } else if (mode.startsWith("times=")) {
                times = mode.mid(6).toInt();
            }
        }
    }

    const QDir folder = QFileInfo(output).absoluteDir();
    for (int n = 0; n < times; ++n) {
        for (int i = 0; i < 500 && !QFileInfo::exists(input); ++i)
            QThread::msleep(20);
        QFile in(input);
        if (!in.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray job = in.readAll();
        in.close();
        QFile kept(output + QStringLiteral(".received"));
        if (kept.open(QIODevice::WriteOnly))
            kept.write(job);
        kept.close();
        QFile journal(output + QStringLiteral(".journal"));
        if (journal.open(QIODevice::Append))
            journal.write(job);
        journal.close();
        QFile::remove(input);

        for (const auto& [name, bytes] : files)
            if (!WriteWhole(folder.filePath(name), bytes))
                return 1;
        if (!answer.isEmpty() && !WriteWhole(output, answer))
            return 1;
    }
    return 0;
}
