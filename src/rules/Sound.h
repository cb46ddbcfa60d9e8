#pragma once

namespace kwibo {

// What a sound effect tells the child.
enum class Sound { Good, Wrong };

}  // namespace kwibo
