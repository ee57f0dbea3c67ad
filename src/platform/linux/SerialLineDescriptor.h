#pragma once

class SerialLine;

// The descriptor of an open line, for waits that watch it; -1 when closed or
// when the line is not one of this layer's.
int SerialLineDescriptor(const SerialLine& line);
