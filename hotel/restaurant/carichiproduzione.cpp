#include "hotel/restaurant/carichiproduzione.h"

namespace variz {

namespace {

CarichiProduzioneFactory& factory()
{
    static CarichiProduzioneFactory f;
    return f;
}

} // namespace

void SetCarichiProduzioneFactory(CarichiProduzioneFactory f)
{
    factory() = std::move(f);
}

const CarichiProduzioneFactory& GetCarichiProduzioneFactory()
{
    return factory();
}

} // namespace variz
