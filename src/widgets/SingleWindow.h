#pragma once

// Each of the program's windows exists once at a time. The window's accessor
// hands out the window there is, or makes one: its constructor runs the whole
// creation (layout, controls, open events) before the accessor returns.
// A window class W derives from SingleWindow<W> and makes it a friend, so
// that only the accessor constructs it.
template <class W>
class SingleWindow
{
public:
    static W *instance()
    {
        if (!s_current)
            new W;
        return static_cast<W *>(s_current);
    }
    static bool exists() { return s_current != nullptr; }

protected:
    SingleWindow() { s_current = this; }
    ~SingleWindow() { forget(); }
    // A window that is closed now and deleted later is no longer the one:
    // the next call of the accessor makes a new window.
    void forget()
    {
        if (s_current == this)
            s_current = nullptr;
    }

private:
    static inline SingleWindow *s_current = nullptr;
};
