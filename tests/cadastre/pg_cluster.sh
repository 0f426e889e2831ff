#!/usr/bin/env bash
# A private PostgreSQL cluster with PostGIS for the cadastre tests, listening
# only on a unix socket inside FOLDER. As root the server runs as the user
# "postgres", since PostgreSQL refuses to run as root.
#   pg_cluster.sh start FOLDER   -> prints the port; database "kataster"
#   pg_cluster.sh stop FOLDER
set -euo pipefail
command=$1
folder=$2
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "PostgreSQL-Server nicht installiert (Debian: postgresql, postgis)" >&2
  exit 2
fi
as_server=()
if [ "$(id -u)" -eq 0 ]; then
  as_server=(runuser -u postgres --)
fi
port=54329
case "$command" in
  start)
    mkdir -p "$folder"
    [ "$(id -u)" -eq 0 ] && chown postgres: "$folder"
    "${as_server[@]}" "$bin/initdb" -D "$folder/db" -A trust -U postgres -E UTF8 \
      --locale=C.UTF-8 --no-sync >"$folder/initdb.log" 2>&1
    "${as_server[@]}" "$bin/pg_ctl" -D "$folder/db" -l "$folder/server.log" -w \
      -o "-k $folder -p $port -c listen_addresses= -c fsync=off" start >/dev/null
    "$bin/createdb" -h "$folder" -p "$port" -U postgres kataster
    "$bin/psql" -h "$folder" -p "$port" -U postgres -d kataster -qAt \
      -c 'CREATE EXTENSION postgis' >/dev/null
    echo "$port"
    ;;
  stop)
    "${as_server[@]}" "$bin/pg_ctl" -D "$folder/db" -m immediate -w stop >/dev/null
    ;;
esac
