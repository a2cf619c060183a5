#include "net/frame/FrameReader.h"

#include "net/frame/InUtil.h"

#include <algorithm>

namespace Valdrenne::Net {
namespace {

/// Room beyond this is given back after a frame, so that one large message does not weigh on a long session.
constexpr std::size_t KeptCapacity = 64 * 1024;

} // namespace

FrameReader::Status FrameReader::Read(ByteView bytes, const std::function<void(Packet)>& onPacket) {
    while (status_ == Status::Reading) {
        // A frame that has arrived whole is decoded where it lies; only one that is split is gathered.
        if (frame_.empty() && bytes.size() >= InUtil::RawSerializeSize) {
            const std::size_t size = FrameSize(bytes);
            if (size == 0) {
                break;
            }
            if (bytes.size() >= size) {
                if (std::optional<Packet> packet = Packet::DeserializePacket(bytes.first(size))) {
                    onPacket(std::move(*packet));
                }
                bytes = bytes.subspan(size);
                continue;
            }
        }
        if (!Collect(bytes, InUtil::RawSerializeSize)) {
            break;
        }
        const std::size_t size = FrameSize(frame_);
        if (size == 0 || !Collect(bytes, size)) {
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

std::size_t FrameReader::FrameSize(ByteView frame) {
    const std::optional<Packet> start = Packet::DeSerializeHeader(frame);
    if (!start) {
        status_ = Status::BadHeader;
        return 0;
    }
    if (start->Header.DataSize > MaxDataSize) {
        status_ = Status::TooLarge;
        return 0;
    }
    return InUtil::RawSerializeSize + static_cast<std::size_t>(std::max(start->Header.DataSize, 0));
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
