#include "net/frame/FrameReader.h"

#include "net/frame/InUtil.h"

#include <algorithm>

namespace Valdrenne::Net {
namespace {

/// Room beyond this is given back after a frame, so that one large message does not weigh on a long session.
constexpr std::size_t KeptCapacity = 64 * 1024;

} // namespace

FrameReader::Status FrameReader::Read(ByteView bytes, const std::function<void(Packet)>& onPacket) {
    while (status_ == Status::Reading && Collect(bytes, InUtil::RawSerializeSize)) {
        const std::optional<Packet> start = Packet::DeSerializeHeader(frame_);
        if (!start) {
            status_ = Status::BadHeader;
            break;
        }
        if (start->Header.DataSize > MaxDataSize) {
            status_ = Status::TooLarge;
            break;
        }
        if (!Collect(bytes, InUtil::RawSerializeSize + std::max(start->Header.DataSize, 0))) {
            break;
        }

        std::optional<Packet> packet = Packet::DeserializePacket(frame_);
        frame_.clear();
        if (frame_.capacity() > KeptCapacity) {
            frame_.shrink_to_fit();
        }
        if (packet) {
            onPacket(std::move(*packet));
        }
    }
    return status_;
}

bool FrameReader::Collect(ByteView& bytes, std::size_t size) {
    if (frame_.size() < size) {
        const ByteView taken = bytes.first(std::min(bytes.size(), size - frame_.size()));
        frame_.insert(frame_.end(), taken.begin(), taken.end());
        bytes = bytes.subspan(taken.size());
    }
    return frame_.size() >= size;
}

} // namespace Valdrenne::Net
