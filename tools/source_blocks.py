"""What the checks that read C++ sources share: the block of code that follows a point of a source."""


def block_after(text, start):
    """The text from the first brace after `start` to the brace that closes it; empty where there is none."""
    open_at = text.find("{", start)
    if open_at < 0:
        return ""
    depth = 0
    for i in range(open_at, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return text[open_at:i + 1]
    return text[open_at:]
