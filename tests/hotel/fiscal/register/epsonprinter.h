#pragma once
// A scripted Epson FP printer on a pseudo-terminal: acknowledges each command frame and
// answers it with the next scripted frame, or with what answer() gives for the frame when
// the script has run out (an empty answer: no answer frame at all). Keeps the frames.
#include "ptyregister.h"
#include <QList>
#include <functional>
#include <thread>

inline QByteArray epsonError(const char code[2])
{
    return QByteArray("\x02" "00E" "ERR" "00") + QByteArray(code, 2) + QByteArray("00\x03");
}

struct EpsonPrinter
{
    PtyRegister pty;
    QList<QByteArray> answers;
    std::function<QByteArray(const QByteArray& frame)> answer;   // after the script
    QList<QByteArray> frames;
    std::thread thread;

    void start()
    {
        thread = std::thread([this] {
            for (int i = 0;; ++i) {
                if (i >= answers.size() && !answer)
                    return;
                const QByteArray frame = pty.readFrame(i < answers.size() ? 5000 : 1500);
                if (frame.isEmpty())
                    return;
                frames << frame;
                pty.write("\x06");
                const QByteArray reply = i < answers.size() ? answers[i] : answer(frame);
                if (!reply.isEmpty()) {
                    pty.write(reply);
                    pty.readFrame();   // the link's ACK
                }
            }
        });
    }
    // The command bodies received (flag, command, data), without the frame.
    QList<QByteArray> bodies() const
    {
        QList<QByteArray> out;
        for (const QByteArray& f : frames)
            out << f.mid(4, f.size() - 7);
        return out;
    }
    ~EpsonPrinter()
    {
        if (thread.joinable())
            thread.join();
    }
};
