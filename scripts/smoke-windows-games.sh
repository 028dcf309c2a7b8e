# The places the smoke test of the Windows build (scripts/smoke-windows.sh)
# puts the game, sourced, not run: each civ_game_<case> writes, in the fresh
# prefix $WINEPREFIX, only what that installer or launcher writes (a registry
# value, a library list, a manifest), makes the game's folder, and prints
# that folder below drive_c. The editor must find it there by itself.

civ_game_cases=(setup_key steam gog epic)

civ_game_folder() {
  mkdir -p "$WINEPREFIX/drive_c/$1/Users/default/Civilizations"
  echo "$1"
}

# The game's own installer: its setup key, in the 32-bit view.
civ_game_setup_key() {
  civ_wine_run reg add 'HKLM\Software\Quorvel\Setup\TARNVALE' /v Directory /t REG_SZ \
    /d 'C:\Quorvel\Tarnvale' /reg:32 /f >/dev/null
  civ_game_folder Quorvel/Tarnvale
}

# Steam: its own value (lower case, forward slashes) and a second library
# listed in its libraryfolders.vdf.
civ_game_steam() {
  local root="$WINEPREFIX/drive_c/Program Files (x86)/Steam"
  civ_wine_run reg add 'HKCU\Software\Valve\Steam' /v SteamPath /t REG_SZ \
    /d 'c:/program files (x86)/steam' /f >/dev/null
  mkdir -p "$root/steamapps"
  printf '"libraryfolders"\n{\n\t"0"\n\t{\n\t\t"path"\t\t"c:\\\\program files (x86)\\\\steam"\n\t}\n\t"1"\n\t{\n\t\t"path"\t\t"C:\\\\SteamLibrary"\n\t\t"apps"\n\t\t{\n\t\t\t"2000"\t\t"1"\n\t\t}\n\t}\n}\n' \
    >"$root/steamapps/libraryfolders.vdf"
  civ_game_folder SteamLibrary/steamapps/common/Tarnvale
}

# GOG Galaxy: the game's key, in the 32-bit view.
civ_game_gog() {
  civ_wine_run reg add 'HKLM\Software\GOG.com\Games\1207658930' /v path /t REG_SZ \
    /d 'C:\GOG Games\Tarnvale' /reg:32 /f >/dev/null
  civ_wine_run reg add 'HKLM\Software\GOG.com\Games\1207658930' /v gameName /t REG_SZ \
    /d 'Tarnvale' /reg:32 /f >/dev/null
  civ_game_folder "GOG Games/Tarnvale"
}

# The Epic Games launcher: one manifest.
civ_game_epic() {
  local manifests="$WINEPREFIX/drive_c/ProgramData/Epic/EpicGamesLauncher/Data/Manifests"
  mkdir -p "$manifests"
  printf '{\n\t"FormatVersion": 0,\n\t"DisplayName": "Tarnvale",\n\t"InstallLocation": "C:\\\\Epic\\\\Tarnvale",\n\t"AppName": "Tarn"\n}\n' \
    >"$manifests/4F1C3A2B9D8E7F60.item"
  civ_game_folder Epic/Tarnvale
}
