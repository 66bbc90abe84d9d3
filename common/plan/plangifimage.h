#pragma once
// An animated GIF of the plan: the file image kept byte for byte and its frames composed by
// Qt's GIF reader (QMovie applies positions, transparency and disposal), with each frame's
// delay. Frames are bounded so a damaged plan cannot exhaust memory.
#include <QByteArray>
#include <QImage>
#include <vector>

namespace variz {

class TPlanGifImage
{
public:
    static constexpr int MaxFrames = 1000;

    bool IsEmpty() const { return m_frames.empty(); }
    int FrameCount() const { return int(m_frames.size()); }
    const QByteArray& data() const { return m_data; }
    const QImage& Frame(int i) const { return m_frames[size_t(i)]; }
    // The frame's delay bounded to 50 ms .. 10 s; 0 for a GIF of fewer than two frames or an
    // index out of range.
    int FrameDelay(int i) const;
    // False (the image unchanged) when the bytes are no GIF.
    bool LoadFromBytes(const QByteArray& bytes);
    void Clear() { *this = TPlanGifImage(); }

private:
    QByteArray m_data;
    std::vector<QImage> m_frames;
    std::vector<int> m_delays;
};

} // namespace variz
