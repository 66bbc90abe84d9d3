#include "common/plan/plangifimage.h"
#include <QBuffer>
#include <QMovie>
#include <algorithm>

namespace variz {

int TPlanGifImage::FrameDelay(int i) const
{
    if (m_frames.size() < 2 || i < 0 || i >= int(m_frames.size()))
        return 0;
    return std::clamp(m_delays[size_t(i)], 50, 10000);
}

bool TPlanGifImage::LoadFromBytes(const QByteArray& bytes)
{
    if (!bytes.startsWith("GIF8"))
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QMovie movie(&buffer, "gif");
    if (!movie.isValid())
        return false;
    std::vector<QImage> frames;
    std::vector<int> delays;
    if (movie.jumpToFrame(0)) {
        do {
            frames.push_back(movie.currentImage());
            delays.push_back(movie.nextFrameDelay());
        } while (int(frames.size()) < MaxFrames && movie.jumpToNextFrame() && movie.currentFrameNumber() > 0);
    }
    if (frames.empty() || frames.front().isNull())
        return false;
    m_data = bytes;
    m_frames = std::move(frames);
    m_delays = std::move(delays);
    return true;
}

} // namespace variz
