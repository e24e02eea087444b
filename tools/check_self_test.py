"""What the checks' self-tests share: a check run on a small tree of files written for the case."""
import os
import subprocess
import sys
import tempfile

TOOLS = os.path.dirname(os.path.abspath(__file__))


def run_check(check, files, *paths):
    """Writes `files` (a path below a scratch folder: its text) and runs the check `check` (a file of
    tools/) on `paths`, each below that folder ("." the folder itself). Returns its exit code and what it
    printed."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        done = subprocess.run([sys.executable, os.path.join(TOOLS, check)] + [os.path.join(root, p) for p in paths],
                              capture_output=True, text=True)
        return done.returncode, done.stdout
