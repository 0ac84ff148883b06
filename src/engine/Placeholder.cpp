// Keeps each OBJECT library non-empty before its folder has sources.
