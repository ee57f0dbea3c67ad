#pragma once

#include <cstdint>
#include <vector>

// Fixed-capacity circular byte buffer through which every byte between the
// program and the device passes. It never grows, never blocks and never
// reports an error: a byte that does not fit is dropped.
class ByteRing {
public:
    explicit ByteRing(int32_t capacity = 100);

    // Discards the contents and replaces the storage by a zero-filled array.
    void Recreate(int32_t capacity);

    void Push(uint8_t b);
    uint8_t Pop();
    uint8_t Peek(int32_t k) const;
    void Skip(int32_t n);
    void DropOne();
    void Clear();
    int32_t MoveInto(ByteRing& destination, int32_t n);

    int32_t Capacity() const { return capacity_; }
    int32_t Head() const { return head_; }
    int32_t Tail() const { return tail_; }
    int32_t Count() const { return count_; }
    int32_t Free() const { return free_; }
    bool Empty() const { return count_ == 0; }
    // The raw storage, for checks that re-creating zero-fills it.
    const std::vector<uint8_t>& Data() const { return data_; }

private:
    int32_t Wrap(int32_t index) const { return index >= capacity_ ? index - capacity_ : index; }

    std::vector<uint8_t> data_;
    int32_t capacity_ = 0;
    int32_t head_ = 0;
    int32_t tail_ = 0;
    int32_t count_ = 0;
    int32_t free_ = 0;
};
