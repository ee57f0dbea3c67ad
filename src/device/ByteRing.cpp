#include "device/ByteRing.h"

#include <algorithm>

ByteRing::ByteRing(int32_t capacity)
{
    Recreate(capacity);
}

void ByteRing::Recreate(int32_t capacity)
{
    // A ring of no capacity would divide by zero in Peek and Skip; one byte is
    // the smallest ring that keeps every operation defined.
    capacity_ = std::max<int32_t>(capacity, 1);
    data_.assign(static_cast<size_t>(capacity_), 0);
    head_ = tail_ = count_ = 0;
    free_ = capacity_;
}

void ByteRing::Push(uint8_t b)
{
    if (free_ <= 0)
        return;
    data_[static_cast<size_t>(tail_)] = b;
    tail_ = Wrap(tail_ + 1);
    ++count_;
    --free_;
}

uint8_t ByteRing::Pop()
{
    // Callers test Count first; an empty ring answers 0 and stays consistent.
    if (count_ <= 0)
        return 0;
    const uint8_t b = data_[static_cast<size_t>(head_)];
    head_ = Wrap(head_ + 1);
    --count_;
    ++free_;
    return b;
}

uint8_t ByteRing::Peek(int32_t k) const
{
    const int32_t j = std::min(((k % capacity_) + capacity_) % capacity_, count_);
    return data_[static_cast<size_t>((head_ + j) % capacity_)];
}

void ByteRing::Skip(int32_t n)
{
    const int32_t skipped = std::min(((n % capacity_) + capacity_) % capacity_, count_);
    head_ = (head_ + skipped) % capacity_;
    count_ -= skipped;
    free_ = std::min(free_ + skipped, capacity_);
}

void ByteRing::DropOne()
{
    if (count_ <= 0)
        return;
    head_ = Wrap(head_ + 1);
    --count_;
    ++free_;
}

void ByteRing::Clear()
{
    head_ = tail_;
    count_ = 0;
    free_ = capacity_;
}

int32_t ByteRing::MoveInto(ByteRing& destination, int32_t n)
{
    const int32_t k = std::max(0, std::min(n, count_));
    for (int32_t i = 0; i < k; ++i)
        destination.Push(Pop());
    return k;
}
