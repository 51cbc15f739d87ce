// Placeholder translation unit: a shared library is made of its static core.
