#pragma once

#include "net/frame/Packet.h"

#include <functional>

namespace Valdrenne::Net {

/// Cuts a byte stream into packets, however it is split on arrival. It holds only the bytes of the one unfinished
/// frame, so a peer cannot reserve memory by announcing a size.
class FrameReader {
public:
    static constexpr std::int32_t MaxDataSize = 16 * 1024 * 1024;

    enum class Status {
        Reading,
        BadHeader, ///< A header's sum was wrong, so the next frame cannot be found.
        TooLarge,  ///< A header announced more than `MaxDataSize`.
    };

    /// Hands on every packet that `bytes` completes, skipping those whose payload is damaged. Any status other than
    /// `Reading` is final: nothing more is read.
    Status Read(ByteView bytes, const std::function<void(Packet)>& onPacket);

private:
    /// The length of the frame that starts with this header, or 0 with the status set if there can be none.
    std::size_t FrameSize(ByteView header);
    /// Moves bytes into the frame until it has `size` of them, and tells whether it does.
    bool Collect(ByteView& bytes, std::size_t size);

    Bytes frame_;
    Status status_ = Status::Reading;
};

} // namespace Valdrenne::Net
