/*
 * The floor for the start-up benchmark: the least a WebKitGTK window can do to show the
 * built front-end. It holds every file of the bundle in memory uncompressed, serves them
 * through a custom scheme and reports when WebKit has finished loading the page, in the same
 * line the host prints under its test driver. Whatever the host spends beyond this is its own
 * cost. WebKit reports that before the page's module script has been fetched and run, so the
 * optional second argument, the body of an async JavaScript function, is run in the page after
 * it and its result printed as `@@driver {"event":"evaluated","result":…}`: the benchmark asks
 * it when the same bundle has drawn its own first screen.
 *
 *   bench_bare_window <folder of the built front-end> [<function body>]
 */
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <stdio.h>
#include <string.h>

#define SCHEME "bench"
#define ORIGIN SCHEME "://localhost"

static GHashTable *files; /* "/index.html" -> GBytes */

static void read_folder(const char *root, const char *relative) {
  char *folder = g_build_filename(root, relative, NULL);
  GDir *dir = g_dir_open(folder, 0, NULL);
  if (!dir) {
    g_free(folder);
    return;
  }
  const char *name;
  while ((name = g_dir_read_name(dir))) {
    char *path = g_build_filename(folder, name, NULL);
    char *key = g_strconcat(relative, "/", name, NULL);
    if (g_file_test(path, G_FILE_TEST_IS_DIR)) {
      read_folder(root, key);
    } else {
      char *contents = NULL;
      gsize length = 0;
      if (g_file_get_contents(path, &contents, &length, NULL))
        g_hash_table_insert(files, g_strdup(key), g_bytes_new_take(contents, length));
    }
    g_free(key);
    g_free(path);
  }
  g_dir_close(dir);
  g_free(folder);
}

static const char *content_type(const char *path) {
  static const char *const types[][2] = {
      {".html", "text/html"},       {".js", "text/javascript"},  {".mjs", "text/javascript"},
      {".css", "text/css"},         {".png", "image/png"},       {".ico", "image/vnd.microsoft.icon"},
      {".svg", "image/svg+xml"},    {".json", "application/json"}, {".wasm", "application/wasm"},
      {".woff2", "font/woff2"},     {".ttf", "font/ttf"},
  };
  for (gsize i = 0; i < G_N_ELEMENTS(types); ++i)
    if (g_str_has_suffix(path, types[i][0])) return types[i][1];
  return "application/octet-stream";
}

static void serve(WebKitURISchemeRequest *request, gpointer unused) {
  (void)unused;
  const char *path = webkit_uri_scheme_request_get_path(request);
  if (!path || !*path || strcmp(path, "/") == 0) path = "/index.html";
  GBytes *bytes = g_hash_table_lookup(files, path);
  if (!bytes) {
    GError *error = g_error_new(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "no such file: %s", path);
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  GInputStream *stream = g_memory_input_stream_new_from_bytes(bytes);
  webkit_uri_scheme_request_finish(request, stream, (gint64)g_bytes_get_size(bytes), content_type(path));
  g_object_unref(stream);
}

static const char *after_load; /* the function body to run once loaded, or NULL */

static void on_evaluated(GObject *view, GAsyncResult *result, gpointer unused) {
  (void)unused;
  GError *error = NULL;
  JSCValue *value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (!value) {
    fprintf(stderr, "the function after load failed: %s\n", error->message);
    fputs("@@driver {\"event\":\"evaluated\",\"error\":\"the function failed\"}\n", stdout);
    fflush(stdout);
    g_error_free(error);
    return;
  }
  char *json = jsc_value_to_json(value, 0);
  printf("@@driver {\"event\":\"evaluated\",\"result\":%s}\n", json ? json : "null");
  fflush(stdout);
  g_free(json);
  g_object_unref(value);
}

static void on_load_changed(WebKitWebView *view, WebKitLoadEvent event, gpointer unused) {
  (void)unused;
  if (event != WEBKIT_LOAD_FINISHED) return;
  fputs("@@driver {\"event\":\"load\"}\n", stdout);
  fflush(stdout);
  if (after_load)
    webkit_web_view_call_async_javascript_function(view, after_load, -1, NULL, NULL, NULL, NULL, on_evaluated, NULL);
}

int main(int argc, char **argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: %s <folder of the built front-end> [<function body>]\n", argv[0]);
    return 2;
  }
  after_load = argc > 2 ? argv[2] : NULL;
  gtk_init(&argc, &argv);

  files = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, (GDestroyNotify)g_bytes_unref);
  read_folder(argv[1], "");
  if (!g_hash_table_contains(files, "/index.html")) {
    fprintf(stderr, "no index.html under %s\n", argv[1]);
    return 1;
  }

  /* Web data under the user's data and cache folders, as the host keeps it, so both
   * programs create the same folders and storage at start. */
  char *data = g_build_filename(g_get_user_data_dir(), "bench-bare-window", NULL);
  char *cache = g_build_filename(g_get_user_cache_dir(), "bench-bare-window", NULL);
  WebKitWebsiteDataManager *manager =
      webkit_website_data_manager_new("base-data-directory", data, "base-cache-directory", cache, NULL);
  g_free(data);
  g_free(cache);
  WebKitWebContext *context = webkit_web_context_new_with_website_data_manager(manager);
  g_object_unref(manager);

  WebKitSecurityManager *security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, SCHEME);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, SCHEME);
  webkit_web_context_register_uri_scheme(context, SCHEME, serve, NULL, NULL);

  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 960, 720);
  gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);

  GtkWidget *view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, NULL));
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), NULL);
  gtk_container_add(GTK_CONTAINER(window), view);
  gtk_widget_show_all(window);

  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), ORIGIN "/index.html");
  gtk_main();

  g_object_unref(context);
  g_hash_table_destroy(files);
  return 0;
}
