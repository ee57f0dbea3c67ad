#pragma once

class DeviceEvents;

// The descriptor that becomes readable when a device event waits, for waits
// that watch it; -1 when the events are not this layer's.
int DeviceEventsDescriptor(const DeviceEvents& events);
