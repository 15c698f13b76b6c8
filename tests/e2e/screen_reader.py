"""The real screen reader, Orca, speaking Dutch through speech-dispatcher, and what it says: the
generic output module of speech-dispatcher appends each utterance, with the moment it was spoken,
to a file. Beside it a window manager (Openbox), as on a player's desktop, where Orca follows the
active window. Everything lives in a private folder and is ended by its pid (Orca, which ignores
SIGTERM, with SIGKILL). Needs a desktop (tests/tools/desktop-session) and a sound server
(tests/tools/sound-session): speech-dispatcher does not start without one."""

import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

START_TIMEOUT = 60.0

SPEECHD_CONF = """\
CommunicationMethod "unix_socket"
SocketPath "{folder}/speechd.sock"
LogDir "{folder}/log"
LogLevel 3
AudioOutputMethod "pulse"
AddModule "file" "sd_generic" "file.conf"
DefaultModule "file"
LanguageDefaultModule "nl" "file"
"""

# Each utterance on a line of its own: the moment it was spoken, a space, the text. No delimiters,
# but a bar, which the game never says: a sentence is not cut into parts.
MODULE_CONF = """\
GenericExecuteSynth "echo $(date +%s.%N) \\'$DATA\\' >> {folder}/spoken.txt"
GenericCmdDependency "sh"
GenericDelimiters "|"
GenericStripPunctChars ""
AddVoice "nl" "MALE1" "nl"
DefaultVoice "nl"
GenericLanguage "nl" "nl" "utf-8"
"""


# An utterance begins with the moment the module stamped it (date +%s.%N); the further lines of a
# text of more lines follow as they are, and may begin with a number of their own ("2. Je kan").
STAMPED = re.compile(r"(\d{10,}\.\d{9}) (.*)")


def wait_until(what, probe, timeout):
    end = time.monotonic() + timeout
    while not probe():
        if time.monotonic() > end:
            raise AssertionError(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(0.05)


class ScreenReader:
    """Orca on the current desktop, with what it said so far."""

    def __init__(self, settings=None, replace=True, customizations=None):
        """settings: Orca's settings to change from its defaults, {"enableKeyEcho": False}.
        replace: end any other Orca of this user first (Orca runs once a user); without it Orca
        does not start while another runs. customizations: Python that Orca runs as it starts
        (its orca-customizations.py)."""
        self.settings, self.replace, self.customizations = settings, replace, customizations
        self.folder = tempfile.mkdtemp(prefix="zorrimo-orca-")
        self.processes = []
        try:
            self._start()
        except BaseException:
            self.close()
            raise

    def _start(self):
        folder = self.folder
        for sub in ("log", "home", "prefs", "modules", "locale"):
            os.makedirs(os.path.join(folder, sub))
        # Dutch, from a locale of our own: nothing of the machine's locales is needed.
        subprocess.run(["localedef", "-i", "nl_NL", "-f", "UTF-8", os.path.join(folder, "locale", "nl_NL.UTF-8")],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(os.path.join(folder, "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF.format(folder=folder))
        with open(os.path.join(folder, "modules", "file.conf"), "w") as conf:
            conf.write(MODULE_CONF.format(folder=folder))
        open(self.spoken_path, "w").close()
        self.environment = {
            **os.environ,
            "HOME": os.path.join(folder, "home"),
            "LANG": "nl_NL.UTF-8", "LANGUAGE": "nl", "LC_ALL": "nl_NL.UTF-8",
            "LOCPATH": os.path.join(folder, "locale"),
            "SPEECHD_ADDRESS": f"unix_socket:{folder}/speechd.sock",
            # What a GNOME-like desktop would otherwise load into the game: GTK's own bridge.
            "NO_AT_BRIDGE": "1",
        }
        self._spawn("speech-dispatcher", ["speech-dispatcher", "-s", "-t", "0", "-C", folder, "-P",
                                          os.path.join(folder, "speechd.pid")])
        wait_until("speech-dispatcher's socket", lambda: os.path.exists(os.path.join(folder, "speechd.sock")),
                   START_TIMEOUT)
        self._spawn("openbox", ["openbox", "--sm-disable"])
        if self.settings:
            # Orca's settings file: the settings of all profiles, and those of the default one.
            with open(os.path.join(folder, "prefs", "user-settings.conf"), "w") as conf:
                json.dump({"general": self.settings, "pronunciations": {}, "keybindings": {},
                           "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                                                    "keybindings": {}, **self.settings}}}, conf)
        if self.customizations:
            with open(os.path.join(folder, "prefs", "orca-customizations.py"), "w") as code:
                code.write(self.customizations)
        self.orca = self._spawn("orca", ["orca", *(["--replace"] if self.replace else []),
                                         "-u", os.path.join(folder, "prefs"),
                                         "--debug-file", self.debug_path])
        # Orca greets once it listens to the desktop.
        wait_until("Orca's greeting", lambda: self.utterances(), START_TIMEOUT)

    def _spawn(self, name, command):
        log = open(os.path.join(self.folder, "log", name + ".out"), "w")
        process = subprocess.Popen(command, env=self.environment, stdout=log, stderr=subprocess.STDOUT)
        log.close()
        self.processes.append(process)
        return process

    @property
    def debug_path(self):
        """Orca's debug file: among much else, each text it sends to speech-dispatcher."""
        return os.path.join(self.folder, "orca-debug.txt")

    @property
    def spoken_path(self):
        return os.path.join(self.folder, "spoken.txt")

    def utterances(self):
        """Everything said so far: [(moment on the monotonic clock, text)]. A text of more lines
        (a message box's) is one utterance."""
        # The module stamps the wall clock; the tests time keys on the monotonic one.
        offset = time.time() - time.monotonic()
        said = []
        with open(self.spoken_path, encoding="utf-8", errors="replace") as spoken:
            for line in spoken:
                stamped = STAMPED.fullmatch(line.rstrip("\n"))
                if stamped:
                    said.append((float(stamped[1]) - offset, stamped[2]))
                elif said:
                    said[-1] = (said[-1][0], said[-1][1] + "\n" + line.rstrip("\n"))
        return said

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                os.kill(process.pid, signal.SIGKILL if process is getattr(self, "orca", None) else signal.SIGTERM)
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                os.kill(process.pid, signal.SIGKILL)
                process.wait()
        keep = os.environ.get("ZORRIMO_ARTIFACTS")
        if keep:
            os.makedirs(keep, exist_ok=True)
            for name in ("spoken.txt", "orca-debug.txt"):
                if os.path.exists(os.path.join(self.folder, name)):
                    shutil.copy(os.path.join(self.folder, name), os.path.join(keep, "orca-" + name))
        shutil.rmtree(self.folder, ignore_errors=True)
