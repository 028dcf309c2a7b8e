# Shared by the scripts that make the deliverables (sourced, not run, from
# the clone's top folder): whatever would differ between two builds of one
# commit takes its value from the commit, so that anyone who builds it again,
# wherever, whenever and in whatever time zone, locale or umask, gets the
# same bytes. scripts/check-reproducible.sh shows that they do.

# The time that the tools stamp into what they make (rcc's resource times,
# CPack's archive entries and gzip headers, the compilers' __DATE__): the
# commit's, whatever the caller's environment says, since the deliverables
# are the commit's. A source without git history (an unpacked tarball)
# keeps a SOURCE_DATE_EPOCH it is given, or takes the release date.
civ_commit_time() {
  if [[ $(git rev-parse --show-toplevel 2>/dev/null) == "$(pwd -P)" ]]; then
    git log -1 --format=%ct HEAD
  elif [[ -n ${SOURCE_DATE_EPOCH:-} ]]; then
    echo "$SOURCE_DATE_EPOCH"
  else
    date -u -d "$(sed -n 's/^set(CIV_RELEASE_DATE "\(.*\)")$/\1/p' CMakeLists.txt) 12:00" +%s
  fi
}
SOURCE_DATE_EPOCH=$(civ_commit_time)
export SOURCE_DATE_EPOCH

# Folders and files the build makes get the same modes whatever the caller's
# umask.
umask 022

# civ_normalise_tree DIR: DIR and everything below it get the commit's time
# and the modes of a tree unpacked under umask 022 (executables stay
# executable). Archives and the Windows installer store both; call it on a
# staged folder once it is complete, and on every other file they take in.
civ_normalise_tree() {
  local path
  for path in "$@"; do
    chmod -R u+rw,go-w,a+rX "$path"
    find "$path" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
  done
}

# civ_tar_gz DIR NAME OUT: the folder DIR/NAME as the gzipped tarball OUT,
# its entries sorted by name, owned by 0:0, with the commit's time, and no
# name or time in the gzip header.
civ_tar_gz() {
  local dir=$1 name=$2 out=$3
  civ_normalise_tree "$dir/$name"
  tar -C "$dir" --format=gnu --sort=name --owner=0 --group=0 --numeric-owner \
    --mtime="@$SOURCE_DATE_EPOCH" -cf - "$name" | gzip -9n >"$out"
}

# civ_zip DIR NAME OUT: the folder DIR/NAME as the zip OUT, its entries
# sorted by name, without the extra fields that hold the owner and the
# times to the second. A zip's times are local times: read in UTC, they are
# the commit's wherever it is built.
civ_zip() {
  local dir=$1 name=$2 out
  out=$(realpath -m "$3")
  civ_normalise_tree "$dir/$name"
  rm -f "$out"
  (cd "$dir" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -9 -@ "$out")
}
