#pragma once

namespace Utils {

// The web engine wants an OpenGL context shared with every scene that shows web content. Creating it
// costs start-up time and memory the login window never uses, so the program starts without it and
// a window that shows web content calls prepare() before it loads its scene. Scenes made earlier do
// not share the context; without it the web engine still works, rendering in software.
class WebEngine
{
public:
    // Creates the shared context once; later calls do nothing. False when there is none to share
    // (no OpenGL on this system, or the software scene graph).
    static bool prepare();
    static bool isPrepared();
};

} // namespace Utils
